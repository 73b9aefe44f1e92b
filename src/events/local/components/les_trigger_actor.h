#pragma once

#include "engine/physics/trigger_listener.h"
#include "events/local/les_code_events_listener_base.h"
#include "events/local/les_event_selector.h"

namespace Oxa::inline Events {

/// Tells each `LES_TriggerSender` that it enters or leaves what kind of actor it is.
class LES_TriggerActor final : public LESCodeEventsListenerBase, public engine::TriggerListener {
public:
    class OnTriggerLESEventSelector final : public LESEventSelector {};

private:
    /// It works without a hub too.
    void OnCreate() override { OnInitialize(); }
    void OnInitialize() override { onTriggeredEvent.HashEventCode(); }
    void OnTriggerEnter(engine::Collider& other) override { Tell(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Tell(other, false); }
    void Tell(const engine::Collider& zone, bool isEnter) const;

    OnTriggerLESEventSelector onTriggeredEvent;
    ENGINE_FIELDS(LES_TriggerActor, onTriggeredEvent)
};

}  // namespace Oxa::inline Events
