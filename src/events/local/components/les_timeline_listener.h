#pragma once

#include "engine/animation/timeline.h"
#include "events/local/les_code_events_listener_base.h"
#include "events/local/les_do_event_selector.h"

namespace Oxa::inline Events {

/// A moment of a timeline at which an event is raised.
class LES_TimelineMarker final : public engine::TimelineMarker {
public:
    /// The same for all markers of this kind.
    static int Id();
    void SendEventTo(LESAggregator* lesAggregator) { eventSelector.DoEvent(lesAggregator); }

private:
    LESDoEventSelector eventSelector;
    ENGINE_FIELDS(LES_TimelineMarker, eventSelector)
};

/// Raises the events of the markers that its object's timeline player reaches.
class LES_TimelineListener final : public LESCodeEventsListenerBase, public engine::TimelineListener {
private:
    void OnTimelineMarker(engine::TimelineMarker& marker) override;
};

}  // namespace Oxa::inline Events
