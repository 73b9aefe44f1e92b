#pragma once

#include "engine/core/statics.h"
#include "engine/core/type_name.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"
#include "framework/helpers/event_behaviour.h"

namespace Dravik {

/// Base of a plain class with one instance, made on first use.
template <class T>
class SingletonObject {
public:
    static T& Instance() { return engine::Static<T>(); }
};

namespace detail {

/// The remembered `T` while it lives, or else the first in the scene.
template <class T>
engine::Handle<T>& SceneInstance() {
    struct Cache {
        engine::Handle<T> instance;
    };
    engine::Handle<T>& instance = engine::Static<Cache>().instance;
    if (!instance) instance = engine::Scenes::Find<T>();
    return instance;
}

}  // namespace detail

/// Base of a component with one instance: the one in the scene, or else a bare one, which goes with the scene.
template <class T>
class SceneSingleton : public engine::Component {
public:
    /// Empty only at quit, when nothing new is made.
    static engine::Handle<T> Instance() {
        engine::Handle<T>& instance = detail::SceneInstance<T>();
        if (!instance && !engine::App::IsQuitting()) {
            instance = engine::Node::Create(engine::FullTypeName(typeid(T)))->template AddComponent<T>();
        }
        return instance;
    }
};

/// Base of a component with an event channel and one instance, which is looked for and never made.
template <class T>
class EventSceneSingleton : public EventBehaviour {
public:
    static engine::Handle<T> Instance() { return detail::SceneInstance<T>(); }
};

}  // namespace Dravik
