#pragma once

#include <typeindex>

#include "engine/core/statics.h"
#include "engine/scene/component.h"

namespace Oxa {

/// The half of `SingletonComponent` that is the same for every class.
class SingletonComponentBase : public engine::Component {
protected:
    /// Whether the instance's object survives scene changes.
    virtual bool UseDontDestroyOnLoad() const { return true; }

    void Register(engine::Handle<Component>& instance, std::type_index type);
    static void Create(engine::Handle<Component>& instance, std::type_index type, Component* (*add)(engine::Node&));
};

/// Base of a component that exists once: `class Radar final : public SingletonComponent<Radar>`.
template <class T>
class SingletonComponent : public SingletonComponentBase {
public:
    /// Makes an object for it when there is none.
    static T& Instance() {
        if (!HasInstance()) {
            Create(Registered(), typeid(T), [](engine::Node& node) -> Component* { return node.AddComponent<T>(); });
        }
        return static_cast<T&>(*Registered());
    }
    static bool HasInstance() { return static_cast<bool>(Registered()); }

protected:
    /// An override calls this one. A duplicate has its whole object destroyed, and the override still runs on.
    void OnCreate() override { Register(Registered(), typeid(T)); }

private:
    struct Slot {
        engine::Handle<Component> instance;
    };

    static engine::Handle<Component>& Registered() { return engine::Static<Slot>().instance; }
};

}  // namespace Oxa
