#pragma once

#include "engine/core/event.h"
#include "engine/render/renderer.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace Tarvenhold {

/// Switches an object's costly parts off while the renderer beside it is out of view. They start switched off.
class VisibleControl final : public engine::Component, public engine::VisibilityListener {
public:
    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool visible) { isVisible = visible; }

    /// Comes before the parts are switched.
    engine::Event<bool> OnVisibleChange;

private:
    void OnEnable() override { Switch(false); }
    void OnBecameVisible() override { Switch(true); }
    void OnBecameInvisible() override { Switch(false); }
    void Switch(bool visible);

    bool isVisible = false;

    std::vector<engine::Handle<engine::Collider>> colliders;
    std::vector<engine::Handle<engine::Component>> components;
    std::vector<engine::Handle<engine::Node>> sceneObjects;
    /// Kinematic while out of view.
    std::vector<engine::Handle<engine::RigidBody>> rigidbodies;
    ENGINE_FIELDS(VisibleControl, colliders, components, sceneObjects, rigidbodies)
};

}  // namespace Tarvenhold
