#pragma once

#include "framework/helpers/event_behaviour.h"

namespace CorvelUtils {

/// Watches one target come near. It raises `Process_End_Start` in every frame in which the target is close, and
/// `Process_End_Finish` once when it is within the distance asked for; only then does it take a new target.
class DistanceAlarmerObj final : public Dravik::EventBehaviour {
public:
    void SetTarget(engine::Handle<engine::Node> target, float minDistance);

private:
    enum class State { Sleep, Targeting, OnTargetTouch };

    void Update() override;

    State _currState = State::Sleep;
    engine::Handle<engine::Node> _targetTransform;
    float _minDistance = 0;
};

}  // namespace CorvelUtils
