/*
 * Raises a marker's event on the listener's current hub when the timeline reaches it; markers of
 * other kinds fail the cast and are ignored.
 */
#include "events/local/components/les_timeline_listener.h"

#include "engine/core/text.h"

using namespace engine;

namespace Oxa::inline Events {

int LES_TimelineMarker::Id() {
    return StableId("LES_Marker");
}

void LES_TimelineListener::OnTimelineMarker(TimelineMarker& marker) {
    if (auto* eventMarker = dynamic_cast<LES_TimelineMarker*>(&marker)) eventMarker->SendEventTo(CurrEventService());
}

}  // namespace Oxa::inline Events
