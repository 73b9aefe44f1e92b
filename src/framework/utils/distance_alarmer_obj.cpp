/*
 * Watches the distance to a target with three states: `Sleep` waits for `SetTarget`, `Targeting`
 * measures each frame, and `OnTargetTouch` reports and returns to `Sleep`. `DistanceAlarmerObj`
 * owns the states and forwards its calls to the current one, while the states raise their events
 * through it.
 */
#include "framework/utils/distance_alarmer_obj.h"

#include "framework/helpers/dispatched_type.h"

namespace CorvelUtils {

using namespace engine;
using Dravik::DispatchedType;
using Dravik::ERespond;
using Dravik::Pack;

/// Waits for a target.
class Sleep final : public Abase_dAlarmer {
public:
    using Abase_dAlarmer::Abase_dAlarmer;

    void OnSetTarget(Handle<Node> target, float minDistance) override;
};

/// Follows the target until it is near enough, warning while it is close.
class Targeting final : public Abase_dAlarmer {
public:
    using Abase_dAlarmer::Abase_dAlarmer;

    void OnFrameUpdate() override;

private:
    void Enabled(const Pack& data) override;

    Handle<Node> _targetTransform;
    float _minDistance = 0;
};

/// Reports the touch and goes back to sleep.
class OnTargetTouch final : public Abase_dAlarmer {
public:
    using Abase_dAlarmer::Abase_dAlarmer;

private:
    void Enabled() override;
};

void Sleep::OnSetTarget(Handle<Node> target, float minDistance) {
    // The order matters: `Targeting::Enabled` reads the target at 0 and the distance at 1.
    GotoState<Targeting>(Pack::Of(target, minDistance));
}

void Targeting::Enabled(const Pack& data) {
    _targetTransform = data.At<Handle<Node>>(0);
    _minDistance = data.At<float>(1);
}

void Targeting::OnFrameUpdate() {
    constexpr float kCloseDistance = 1.35F;
    // A target that is gone can never come near.
    if (!_targetTransform) return GotoState(*StateOwner.SleepState());
    const float distance = Distance(StateOwner.GetNode().Position(), _targetTransform->Position());
    // Sent on every frame within 1.35, not just on the first. With a minimum of 0.5, a distance of
    // 1.2 only warns, while 0.4 warns and then touches. With a minimum of 2, the touch can come at
    // 1.8 without a warning.
    if (distance <= kCloseDistance) StateOwner.DispatchEvent(ERespond(DispatchedType::Process_End_Start));
    if (distance <= _minDistance) GotoState<OnTargetTouch>();
}

// All its work is done on entry, so it needs no frame update.
void OnTargetTouch::Enabled() {
    StateOwner.DispatchEvent(ERespond(DispatchedType::Process_End_Finish));
    GotoState<Sleep>();
}

DistanceAlarmerObj::DistanceAlarmerObj() {
    // `Sleep` must be added first, since `SleepState` returns the front element. The states are
    // held by pointer, so these references stay valid as more are added.
    auto& sleep = *states.emplace_back(std::make_unique<Sleep>(*this));
    auto& targeting = *states.emplace_back(std::make_unique<Targeting>(*this));
    auto& touch = *states.emplace_back(std::make_unique<OnTargetTouch>(*this));
    sleep.AvailableStates = {&targeting};
    targeting.AvailableStates = {&touch};
    touch.AvailableStates = {&sleep};
    _currState = &sleep;
    sleep.Enable();
}

DistanceAlarmerObj::~DistanceAlarmerObj() = default;

Abase_dAlarmer* DistanceAlarmerObj::SleepState() const {
    return states.front().get();
}

void DistanceAlarmerObj::SetTarget(Handle<Node> target, float minDistance) {
    _currState->OnSetTarget(target, minDistance);
}

void DistanceAlarmerObj::Update() {
    _currState->OnFrameUpdate();
}

}  // namespace CorvelUtils
