#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/handle.h"
#include "framework/helpers/pack.h"

namespace Dravik {

class IBaseState {
public:
    virtual ~IBaseState() = default;

    virtual void Enable() = 0;
    /// By value: the state that hands a pack over may forget it meanwhile.
    virtual void Enable(Pack data) = 0;
    virtual void Disable() = 0;
};

/// The owner of states of the interface `U`. It keeps them alive for as long as it lives.
template <class U>
class IStateObject {
public:
    virtual ~IStateObject() = default;

    virtual U* CurrentState() const = 0;
    virtual void SetCurrentState(U* state) = 0;
    virtual void SetPreviousState(U* state) = 0;
};

[[noreturn]] void ThrowUnlistedTransition(std::type_index from, std::type_index to);

/// A state that moves its owner on to the next one. `T` is the owner, an `IStateObject<I>`; `U` is the common base of
/// its states; `I` is their interface, an `IBaseState`. Entering a state may ask for the next transition at once.
template <class T, class U, class I>
class ABaseState : public I, public engine::Tracked {
public:
    explicit ABaseState(T& owner) : StateOwner(owner) {}

    void Enable() final { Enabled(); }
    void Enable(Pack data) final { Enabled(data); }
    void Disable() final { Disabled(); }

    /// To the available state whose class is exactly `S`. Without one it throws, having left the current state.
    template <class S>
    void GotoState() {
        LeaveCurrent();
        MakeCurrent(Available(typeid(S))).Enable();
    }
    template <class S>
    void GotoState(Pack pack) {
        LeaveCurrent();
        MakeCurrent(Available(typeid(S))).Enable(std::move(pack));
    }

    /// To any state, available or not.
    void GotoState(U& state) {
        LeaveCurrent();
        MakeCurrent(state).Enable();
    }
    void GotoState(U& state, Pack data) {
        LeaveCurrent();
        MakeCurrent(state).Enable(std::move(data));
    }

    std::vector<U*> AvailableStates;

protected:
    virtual void Enabled() = 0;
    virtual void Enabled(const Pack& data) = 0;
    virtual void Disabled() = 0;

    T& StateOwner;

private:
    void LeaveCurrent() {
        I* current = StateOwner.CurrentState();
        if (!current) return;
        StateOwner.SetPreviousState(current);
        current->Disable();
    }

    U& Available(std::type_index wanted) const {
        for (U* state : AvailableStates) {
            if (wanted == typeid(*state)) return *state;
        }
        ThrowUnlistedTransition(typeid(*this), wanted);
    }

    I& MakeCurrent(I& state) {
        StateOwner.SetCurrentState(&state);
        return state;
    }
};

}  // namespace Dravik
