/*
 * Tells a visiting player's event hub that it has entered or left this trigger, and hands over the
 * spread point and the structure's own hub.
 */
#include "classic/structures/converter_hub.h"

#include "classic/player/player_ctrl.h"
#include "engine/physics/collider.h"
#include "events/local/les_aggregator.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void ConverterHub::OnCreate() {
    lESAggregator = GetComponent<LESAggregator>();
}

void ConverterHub::Tell(const Collider& visitor, OnStructureEvents type) const {
    // Visitors without a PlayerCtrl are ignored, even when they have a hub.
    if (!visitor.GetComponent<PlayerCtrl>()) return;
    if (auto* hub = visitor.GetComponent<LESAggregator>())
        hub->Invoke(OnStructureEvent{type, spreadTargetPoint, lESAggregator});
}

}  // namespace Tarvenhold::Classic
