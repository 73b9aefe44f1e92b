#pragma once

#include "engine/scene/component.h"
#include "framework/helpers/base_state.h"

namespace Dravik {

/// Base of a component that owns states of the interface `U`, which work on its `Body`.
template <class T, class U>
class AsmBehaviour : public engine::Component, public IStateObject<U> {
public:
    U* CurrentState() const override { return currentState; }
    void SetCurrentState(U* state) override { currentState = state; }
    void SetPreviousState(U* state) override { previousState = state; }
    virtual U* PreviousState() const { return previousState; }

    void SetAsFirstState(U& state) {
        SetCurrentState(&state);
        state.Enable();
    }

    T Body{};

private:
    U* currentState = nullptr;
    U* previousState = nullptr;
};

}  // namespace Dravik
