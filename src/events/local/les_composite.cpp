/*
 * Keeps the set of held components, keyed by handle, each with whatever shared ownership it
 * offers. An addition passes the checks and the hook before it enters the set, and a removal runs
 * its hook while the component is still in it. The list forms feed the single ones, one entry at a
 * time.
 */
#include "events/local/les_composite.h"

#include "engine/core/log.h"

using namespace engine;

namespace Oxa::inline Events {

void LESComposite::AddComponent(ILESComponent* component) {
    if (!component) return Log::Warning("Can't add null component to {}", Name());
    if (component == this) return Log::Warning("Can't add self to self {} to {}", component->Name(), Name());
    if (Holds(component)) return Log::Warning("Can't add same component twice {} to {}", component->Name(), Name());
    if (Refuses(*component)) return;
    OnAddComponent(*component);
    componentsHash.TryAdd(component, component->Share());
}

void LESComposite::AddComponents(const LESComponentList& components) {
    // The index and the fresh size keep the loop valid if a hook changes the list.
    for (std::size_t i = 0; i < components.size(); ++i) AddComponent(components[i].Get());
}

void LESComposite::RemoveComponent(ILESComponent* component) {
    if (!Holds(component)) return;
    OnRemoveComponent(*component);
    // This may release the last owner, so the component must not be used afterwards.
    componentsHash.erase(component);
}

void LESComposite::RemoveComponents(const LESComponentList& components) {
    for (std::size_t i = 0; i < components.size(); ++i) RemoveComponent(components[i].Get());
}

bool LESComposite::Holds(const ILESComponent* component) const {
    const Identity wanted = IdentityOf(component);
    return std::ranges::any_of(componentsHash, [&](const auto& held) { return held.first.GetIdentity() == wanted; });
}

}  // namespace Oxa::inline Events
