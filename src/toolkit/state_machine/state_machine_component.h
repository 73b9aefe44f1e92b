/*
 * Lets a component own a state machine and act as its front: calls on the component go on to the
 * machine, which the first InitializeStateMachine call builds. Until then DefaultContext gives
 * null and Dispose does nothing, while the calls that go through Machine throw.
 */
#pragma once

#include "engine/scene/component.h"
#include "toolkit/state_machine/state_machine_class.h"

namespace Oxa {

/// Base of a component that is the owner of a state machine; `TOwner` is the deriving class.
/// It forwards to the machine, and throws when `InitializeStateMachine` has not run.
template <class TOwner, class TContext, class Base = engine::Component>
class StateMachineComponent : public Base {
public:
    bool IsStateMachineInited() const { return stateMachine != nullptr; }
    TContext* DefaultContext() const { return stateMachine ? stateMachine->DefaultContext() : nullptr; }
    bool EnableLog() const { return Machine().EnableLog(); }
    void SetEnableLog(bool on) { Machine().SetEnableLog(on); }

    void DoUpdate() { Machine().DoUpdate(); }
    template <class T>
    bool IsCurrentState() const {
        return Machine().template IsCurrentState<T>();
    }
    template <class T>
    bool IsPreviosState() const {
        return Machine().template IsPreviosState<T>();
    }
    template <class T>
    bool HasState() const {
        return Machine().template HasState<T>();
    }
    template <class T>
    void GotoState() {
        Machine().template GotoState<T>();
    }
    template <class T>
    void AddState(StateContext<TContext> context = nullptr) {
        // An empty context makes the machine fall back on its default one.
        Machine().template AddState<T>(std::move(context));
    }
    template <class T>
    void AddState(std::unique_ptr<T> state, StateContext<TContext> context) {
        Machine().template AddState<T>(std::move(state), std::move(context));
    }
    template <class T>
    TContext* GetStateContext() const {
        return Machine().template GetStateContext<T>();
    }
    virtual void Dispose() {
        // The machine and its states stay in place, so IsStateMachineInited remains true
        // afterwards.
        if (stateMachine) stateMachine->Dispose();
    }

protected:
    /// Only the first call counts.
    void InitializeStateMachine(StateContext<TContext> defaultContext, bool withLog = false) {
        if (stateMachine) return;
        // The cast holds only when TOwner really derives from this class. The machine keeps the
        // pointer without owning it.
        stateMachine = std::make_unique<Inner>(static_cast<TOwner*>(this), std::move(defaultContext), withLog);
    }

    bool enableLog = false;

private:
    using Inner = StateMachineClass<TOwner, TContext>;

    Inner& Machine() const {
        // The const of this method covers the pointer alone, so const callers still get a machine
        // they can change.
        if (!stateMachine) engine::ThrowMissingReference(false);
        return *stateMachine;
    }

    std::unique_ptr<Inner> stateMachine;
    ENGINE_FIELDS(StateMachineComponent, enableLog)
};

}  // namespace Oxa
