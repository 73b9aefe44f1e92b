#pragma once

#include <memory>

#include "framework/helpers/base_state.h"
#include "framework/helpers/event_behaviour.h"

namespace CorvelUtils {

class DistanceAlarmerObj;

class Ibase_dAlarmer : public Dravik::IBaseState {
public:
    virtual void OnSetTarget(engine::Handle<engine::Node> target, float minDistance) = 0;
    virtual void OnFrameUpdate() = 0;
};

/// Base of the alarm's states; each does nothing unless it says otherwise.
class Abase_dAlarmer : public Dravik::ABaseState<DistanceAlarmerObj, Abase_dAlarmer, Ibase_dAlarmer> {
public:
    using ABaseState::ABaseState;

    void OnSetTarget(engine::Handle<engine::Node>, float) override {}
    void OnFrameUpdate() override {}

protected:
    void Enabled() override {}
    void Enabled(const Dravik::Pack&) override {}
    void Disabled() override {}
};

/// Watches one target come near. It raises `Process_End_Start` in every frame in which the target is close, and
/// `Process_End_Finish` once when it is within the distance asked for; only then does it take a new target.
class DistanceAlarmerObj final : public Dravik::EventBehaviour, public Dravik::IStateObject<Ibase_dAlarmer> {
public:
    DistanceAlarmerObj();
    ~DistanceAlarmerObj() override;

    void SetTarget(engine::Handle<engine::Node> target, float minDistance);

    Ibase_dAlarmer* CurrentState() const override { return _currState; }
    Ibase_dAlarmer* PreviousState() const { return _prevState; }
    void SetCurrentState(Ibase_dAlarmer* state) override { _currState = state; }
    void SetPreviousState(Ibase_dAlarmer* state) override { _prevState = state; }

    /// Where a state goes when its target is lost.
    Abase_dAlarmer* SleepState() const;

private:
    void Update() override;

    std::vector<std::unique_ptr<Abase_dAlarmer>> states;
    Ibase_dAlarmer* _currState = nullptr;
    Ibase_dAlarmer* _prevState = nullptr;
};

}  // namespace CorvelUtils
