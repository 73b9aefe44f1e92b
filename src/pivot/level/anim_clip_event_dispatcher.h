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

}  // namespace Tarvenhold::Pivot
