#include "framework/utils/distance_alarmer_obj.h"

#include "framework/helpers/dispatched_type.h"

namespace CorvelUtils {

using namespace engine;
using Dravik::DispatchedType;
using Dravik::ERespond;

void DistanceAlarmerObj::SetTarget(Handle<Node> target, float minDistance) {
    if (_currState != State::Sleep) return;
    _currState = State::Targeting;
    _targetTransform = target;
    _minDistance = minDistance;
}

void DistanceAlarmerObj::Update() {
    constexpr float kCloseDistance = 1.35F;
    if (!_targetTransform) _currState = State::Sleep;
    if (_currState != State::Targeting) return;

    const float distance = Distance(GetNode().Position(), _targetTransform->Position());
    if (distance <= kCloseDistance) DispatchEvent(ERespond(DispatchedType::Process_End_Start));
    if (distance > _minDistance) return;
    _currState = State::OnTargetTouch;
    DispatchEvent(ERespond(DispatchedType::Process_End_Finish));
    _currState = State::Sleep;
}

}  // namespace CorvelUtils
