#pragma once

#include "toolkit/state_machine/state_context.h"
#include "toolkit/state_machine/state_switcher.h"

namespace Oxa {

template <class TOwner, class TContext>
class StateMachineClass;

/// Base of a state: override `Enter`, `Execute` and `Exit`. The owner and the context are set from `OnCreated` on.
template <class TOwner, class TContext>
class StateBase : public IStateBase {
protected:
    TOwner& Owner() const { return *stateMachine->m_owner; }
    TContext& Context() const { return *stateContext; }

    template <class T>
    void GotoState() {
        stateMachine->template GotoState<T>();
    }
    template <class T>
    bool IsPreviosState() const {
        return stateMachine->template IsPreviosState<T>();
    }

private:
    friend class StateMachineClass<TOwner, TContext>;

    StateMachineClass<TOwner, TContext>* stateMachine = nullptr;
    StateContext<TContext> stateContext;
};

/// A state machine whose states are known by their class. It is a member of its owner, who ticks it with `DoUpdate`:
/// `StateMachineClass<Door, DoorContext> machine{this, &context};`
template <class TOwner, class TContext>
class StateMachineClass : public StateSwitcher {
public:
    using State = StateBase<TOwner, TContext>;

    StateMachineClass(TOwner* owner, StateContext<TContext> defaultContext, bool enableLog = false)
        : StateSwitcher(enableLog), m_owner(owner), m_defaultContext(std::move(defaultContext)) {}

    TContext* DefaultContext() const { return m_defaultContext.Get(); }

    /// Both do nothing when `T` has a state already, and throw when there is neither a context nor a default one.
    template <class T>
    void AddState(StateContext<TContext> context = nullptr) {
        if (!HasState<T>()) Init(typeid(T), std::make_unique<T>(), std::move(context));
    }
    template <class T>
    void AddState(std::unique_ptr<T> state, StateContext<TContext> context) {
        if (!HasState<T>()) Init(typeid(T), std::move(state), std::move(context));
    }

    /// Exits the current state and enters `T`, even when that is the same one. A missing state is added first,
    /// unless `AutoCreateStates` is off.
    template <class T>
    void GotoState() {
        if constexpr (std::is_default_constructible_v<T>) {
            if (AutoCreateStates()) AddState<T>();
        }
        SwitchTo(typeid(T));
    }

    /// Null when there is no such state.
    template <class T>
    TContext* GetStateContext() const {
        const auto* state = static_cast<State*>(Find(typeid(T)));
        return state ? state->stateContext.Get() : nullptr;
    }

private:
    friend State;

    void Init(std::type_index key, std::unique_ptr<State> state, StateContext<TContext> context) {
        if (!state) engine::ThrowMissingReference(false);
        if (!context && !m_defaultContext) ThrowMissingContext(typeid(TOwner));
        state->stateMachine = this;
        state->stateContext = context ? context : m_defaultContext;
        Add(key, std::move(state));
    }

    TOwner* m_owner;
    StateContext<TContext> m_defaultContext;
};

}  // namespace Oxa
