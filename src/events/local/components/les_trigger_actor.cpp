/*
 * Passes the actor's event hash and the direction of crossing to the zone's sender; zones without
 * a sender are ignored.
 */
#include "events/local/components/les_trigger_actor.h"

#include "engine/physics/collider.h"
#include "events/local/components/les_trigger_sender.h"

using namespace engine;

namespace Oxa::inline Events {

void LES_TriggerActor::Tell(const Collider& zone, bool isEnter) const {
    if (auto* sender = zone.GetComponent<LES_TriggerSender>()) {
        sender->RecieveEvent(onTriggeredEvent.EventHashCode(), isEnter);
    }
}

}  // namespace Oxa::inline Events
