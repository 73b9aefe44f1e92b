#pragma once

#include "events/local/les_component.h"

namespace Oxa::inline Events {

/// Holds other components, each at most once.
class LESComposite : public LESComponent {
public:
    bool IsComposite() const final { return true; }

    /// Refuses nothing, itself, and what it holds already, each with a warning, and what `Refuses`.
    void AddComponent(ILESComponent* component);
    void AddComponents(const LESComponentList& components);
    /// What is not held is passed over.
    void RemoveComponent(ILESComponent* component);
    void RemoveComponents(const LESComponentList& components);
    virtual void RemoveAllComponents() { componentsHash.clear(); }

    bool Holds(const ILESComponent* component) const;
    int ComponentsCount() const { return static_cast<int>(componentsHash.size()); }

protected:
    /// Asked before a component is added; a class that refuses one says why.
    virtual bool Refuses(const ILESComponent& /*component*/) const { return false; }
    /// Both run before the set changes.
    virtual void OnAddComponent(ILESComponent& /*component*/) {}
    virtual void OnRemoveComponent(ILESComponent& /*component*/) {}

    /// Each with its `Share()`. A destroyed component stays until it is removed.
    engine::OrderedMap<engine::Handle<ILESComponent>, std::shared_ptr<void>> componentsHash;
};

}  // namespace Oxa::inline Events
