/*
 * Registers services in binding order and ticks them in that order, skipping those that no longer
 * exist.
 */
#include "services/startup/container.h"

#include "engine/core/guard.h"

namespace Vinteral {

void Container::BindInstance(engine::Tracked& service) {
    bindings.emplace_back(&service);
    if (auto* tickable = dynamic_cast<ITickable*>(&service)) tickables.emplace_back(tickable);
    if (auto* initializable = dynamic_cast<IInitializable*>(&service)) initializable->Initialize();
}

void Container::Tick() {
    // An index stays valid if a tick binds another service and the vector grows.
    for (size_t i = 0; i < tickables.size(); ++i) {
        if (ITickable* tickable = tickables[i].Get()) engine::Guard(nullptr, [tickable] { tickable->Tick(); });
    }
}

}  // namespace Vinteral
