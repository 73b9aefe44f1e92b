/*
 * Keeps the shared bus whose event runs the cleanups handed to AddCleanup. ForceClean raises it
 * directly, while a scene unload raises it only if the flag is on.
 */
#include "events/event_aggregator.h"

#include "engine/scene/scenes.h"

using namespace engine;

namespace Oxa::inline Events {
namespace {

struct Bus : Tracked {
    Bus() { Scenes::Unloaded().Add(this, &Bus::ClearGlobalListeners); }

    void ClearGlobalListeners(const std::string& /*scene*/) const {
        if (forceCleanOnSceneUnloaded) cleanupContainersEvent();
    }

    // A container adds its cleanup once, in its constructor, so the entries must outlast each
    // raise.
    Event<> cleanupContainersEvent;
    bool forceCleanOnSceneUnloaded = true;
};

}  // namespace

void EventAggregator::ForceClean() {
    Static<Bus>().cleanupContainersEvent();
}

bool EventAggregator::ForceCleanOnSceneUnloaded() {
    return Static<Bus>().forceCleanOnSceneUnloaded;
}

void EventAggregator::SetForceCleanOnSceneUnloaded(bool on) {
    Static<Bus>().forceCleanOnSceneUnloaded = on;
}

void EventAggregator::AddCleanup(Action cleanup) {
    Static<Bus>().cleanupContainersEvent.Add(std::move(cleanup));
}

}  // namespace Oxa::inline Events
