#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace Vinteral {

/// A service that its container initialises once, when it is bound.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// A service that its container ticks once a frame.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// The dependency-injection container: single, eagerly created services, found by class here or in the parent.
class Container {
public:
    explicit Container(const Container* parent = nullptr) : parent(parent) {}

    /// Creates a service that lives as long as the container.
    template <class Service, class... Dependencies>
    Service& Bind(Dependencies&&... dependencies) {
        const auto service = std::make_shared<Service>(std::forward<Dependencies>(dependencies)...);
        owned.push_back(service);
        BindInstance(*service);
        return *service;
    }
    /// Binds an object that has another owner.
    void BindInstance(engine::Tracked& service);

    /// Null when none is bound.
    template <class Service>
    engine::Handle<Service> Resolve() const {
        for (const engine::Handle<engine::Tracked>& binding : bindings) {
            if (Service* service = binding.As<Service>()) return service;
        }
        return parent ? parent->Resolve<Service>() : nullptr;
    }
    /// Every service of a class that this container has created.
    template <class Service>
    std::vector<std::shared_ptr<Service>> ResolveAll() const {
        std::vector<std::shared_ptr<Service>> found;
        for (const std::shared_ptr<engine::Tracked>& each : owned) {
            if (auto service = std::dynamic_pointer_cast<Service>(each)) found.push_back(std::move(service));
        }
        return found;
    }

    void Tick();

private:
    const Container* parent;
    std::vector<std::shared_ptr<engine::Tracked>> owned;
    std::vector<engine::Handle<engine::Tracked>> bindings;
    std::vector<engine::Handle<ITickable>> tickables;
};

}  // namespace Vinteral
