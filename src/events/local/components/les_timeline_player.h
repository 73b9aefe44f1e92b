/*
 * Declares a listener that turns events into playback commands, with one action per container. The
 * container comes from content, while the player is found at run time.
 */
#pragma once

#include "events/local/les_listener_base.h"

namespace engine {
class TimelinePlayer;
}

namespace Oxa::inline Events {

struct TimelinePlayerEventContainer final : LESContainerBase {
    enum class Actions { Play, Resume, Pause, Stop };
    ENGINE_NESTED_ENUM(Actions, Play, Resume, Pause, Stop)

    Actions action = Actions::Play;
    ENGINE_FIELDS(TimelinePlayerEventContainer, action)
};

/// Drives the timeline player of its object on an event.
class LES_TimelinePlayer final : public LESListenerBase<TimelinePlayerEventContainer> {
private:
    void OnInitialize() override;
    void OnLocalEventRecieved(TimelinePlayerEventContainer& container) override;

    // Filled by `OnInitialize` and not listed in any `ENGINE_FIELDS`, so content can't set it.
    engine::Handle<engine::TimelinePlayer> timelinePlayer;
};

}  // namespace Oxa::inline Events
