#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class SpringBones;
}  // namespace engine

namespace Tarvenhold::Pivot {

/// Now and then switches the spring bones below it on or off: on only near the camera and in its view.
/// Those without a renderer on their object are left alone.
class BonesStimulatorController final : public engine::Component {
private:
    void OnCreate() override;
    void Start() override { StartRoutine(Watch()); }
    engine::Routine Watch();
    void Check() const;

    std::vector<engine::Handle<engine::SpringBones>> stimulators;
    float squaredMaxDistance = 0;

    /// The main camera when empty.
    engine::Handle<engine::Camera> targetCamera;
    float maxActivationDistance = 50;
    float checkInterval = 0.1F;
    ENGINE_FIELDS(BonesStimulatorController, targetCamera, maxActivationDistance, checkInterval)
};

/// Every frame gives the spring bones below it full strength in view, and none out of it.
class BonesVisibilityController final : public engine::Component {
private:
    void Start() override;
    void Update() override;
    bool IsInView(const engine::SpringBones& bones) const;

    std::vector<engine::Handle<engine::SpringBones>> boneStimulators;
    engine::Handle<engine::Camera> mainCamera;
};

}  // namespace Tarvenhold::Pivot
