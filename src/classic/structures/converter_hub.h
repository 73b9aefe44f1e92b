#pragma once

#include "engine/content/fields.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "model/enums.h"

namespace Oxa::inline Events {
class LESAggregator;
}

namespace Tarvenhold::Classic {

/// Raised on the player's hub by a structure that it enters or leaves.
struct OnStructureEvent {
    OnStructureEvents type = OnStructureEvents::OnConvert_Enter;
    engine::Handle<engine::Node> structureSpreadPoint;
    /// The structure's own.
    engine::Handle<Oxa::LESAggregator> lESAggregator;
};

/// The trigger in which the player's cargo turns into money.
class ConverterHub final : public engine::Component, public engine::TriggerListener {
private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override { Tell(other, OnStructureEvents::OnConvert_Enter); }
    void OnTriggerExit(engine::Collider& other) override { Tell(other, OnStructureEvents::OnConvert_Exit); }
    void Tell(const engine::Collider& visitor, OnStructureEvents type) const;

    engine::Handle<Oxa::LESAggregator> lESAggregator;

    engine::Handle<engine::Node> spreadTargetPoint;
    ENGINE_FIELDS(ConverterHub, spreadTargetPoint)
};

}  // namespace Tarvenhold::Classic
