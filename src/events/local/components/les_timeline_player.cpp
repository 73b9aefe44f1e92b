/*
 * Maps each event's action to one call on the timeline player, which is looked up once at
 * initialization.
 */
#include "events/local/components/les_timeline_player.h"

#include "engine/animation/timeline_player.h"

using namespace engine;

namespace Oxa::inline Events {

void LES_TimelinePlayer::OnInitialize() {
    timelinePlayer = GetComponent<TimelinePlayer>();
}

void LES_TimelinePlayer::OnLocalEventRecieved(TimelinePlayerEventContainer& container) {
    // An object without a timeline player ignores its events.
    if (!timelinePlayer) return;
    using enum TimelinePlayerEventContainer::Actions;
    switch (container.action) {
        case Play: timelinePlayer->Play(); break;
        case Resume: timelinePlayer->Resume(); break;
        case Pause: timelinePlayer->Pause(); break;
        case Stop: timelinePlayer->Stop(); break;
    }
}

}  // namespace Oxa::inline Events
