#pragma once

#include "engine/scene/component.h"

namespace Oxa::inline Utils {

/// Lets its object stand for another in `SceneObjectEx::TryGetComponentWithProxy`.
class ProxySceneObject final : public engine::Component {
public:
    engine::Handle<engine::Node> Target() const { return target; }
    void SetTarget(engine::Handle<engine::Node> value) { target = value; }

    template <class T>
    T* GetProxyComponent() const {
        return target ? target->GetComponent<T>() : nullptr;
    }

private:
    engine::Handle<engine::Node> target;
    ENGINE_FIELDS(ProxySceneObject, target)
};

namespace SceneObjectEx {

/// The `T` of the object that a proxy beside `thisComponent` stands for, or else its own object's.
/// `component` is a pointer or a handle.
template <class T, class Reference>
bool TryGetComponentWithProxy(const engine::Component& thisComponent, Reference& component) {
    const auto* proxy = thisComponent.GetComponent<ProxySceneObject>();
    T* found = proxy ? proxy->GetProxyComponent<T>() : nullptr;
    component = found ? found : thisComponent.GetComponent<T>();
    return static_cast<bool>(component);
}

}  // namespace SceneObjectEx
}  // namespace Oxa::inline Utils
