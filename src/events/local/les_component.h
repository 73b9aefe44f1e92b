#pragma once

#include <memory>

#include "engine/scene/component.h"

// "LES" is the local event service: each actor has a hub, `LESAggregator`, and listeners and senders attached to it.
namespace Oxa::inline Events {

/// Anything that a hub can hold. Every implementation is an `engine::Tracked`.
class ILESComponent {
public:
    virtual ~ILESComponent() = default;

    virtual bool IsComposite() const = 0;
    virtual const std::string& Name() const = 0;
    /// What a holder keeps so that this stays alive; nothing for one that the scene owns.
    virtual std::shared_ptr<void> Share() { return nullptr; }
};

/// A piece of the service that sits on a scene object.
class LESComponent : public engine::Component, public ILESComponent {
public:
    const std::string& Name() const final { return Component::Name(); }
};

class LESLeaf : public LESComponent {
public:
    bool IsComposite() const final { return false; }
};

using LESComponentList = std::vector<engine::Handle<LESComponent>>;

}  // namespace Oxa::inline Events
