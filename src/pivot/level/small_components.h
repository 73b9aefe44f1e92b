#pragma once

#include "engine/animation/animation_event.h"
#include "framework/helpers/event_behaviour.h"

namespace Tarvenhold::Pivot {

/// Passes the events of an animation clip on to its object's channel.
class AnimClipEventDispatcher final : public Dravik::EventBehaviour, public engine::AnimationEventListener {
public:
    void OnEventIntType(int number);
    void OnClipStart();
    void OnClipEnd();

    /// An event's function names one of the three above.
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

/// Gives its camera the field of view for which the game's interface was laid out.
class CameraResizerFieldOfView final : public engine::Component {
private:
    void OnCreate() override;

    float _heightView = 10;
    float _contentWidth = 10;
    ENGINE_FIELDS(CameraResizerFieldOfView, _heightView, _contentWidth)
};

/// A marker without behaviour.
class RendererLayer final : public engine::Component {};

}  // namespace Tarvenhold::Pivot
