#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/handle.h"
#include "engine/core/ordered_map.h"

namespace Oxa {

/// What a machine needs of a state. A state is tracked, so that it can listen to events.
class IStateBase : public engine::Tracked {
public:
    /// Once, when the state is added, with its owner and context set.
    virtual void OnCreated() {}
    virtual void Dispose() {}
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    /// The state is still the current one in here.
    virtual void Exit() = 0;
};

/// The half of `StateMachineClass` that is the same for every owner and context.
class StateSwitcher {
public:
    StateSwitcher(const StateSwitcher&) = delete;
    StateSwitcher& operator=(const StateSwitcher&) = delete;

    /// Runs the current state's `Execute`, if there is one.
    void DoUpdate();
    /// Disposes of each state, in the order in which they were added. They all stay in place.
    void Dispose();

    /// These two count a state of a derived class too.
    template <class T>
    bool IsCurrentState() const {
        return dynamic_cast<const T*>(m_currState) != nullptr;
    }
    template <class T>
    bool IsPreviosState() const {
        return dynamic_cast<const T*>(m_prevState) != nullptr;
    }
    /// Whether a state was added under exactly this class.
    template <class T>
    bool HasState() const {
        return Find(typeid(T)) != nullptr;
    }

    bool AutoCreateStates() const { return autoCreateStates; }
    void SetAutoCreateStates(bool on) { autoCreateStates = on; }
    bool EnableLog() const { return enableLog; }
    void SetEnableLog(bool on) { enableLog = on; }

protected:
    explicit StateSwitcher(bool enableLog) : enableLog(enableLog) {}
    ~StateSwitcher() = default;

    IStateBase* Find(std::type_index key) const;
    void Add(std::type_index key, std::unique_ptr<IStateBase> state);
    /// Does nothing when there is no such state.
    void SwitchTo(std::type_index key);
    [[noreturn]] static void ThrowMissingContext(std::type_index owner);

private:
    engine::OrderedMap<std::type_index, std::unique_ptr<IStateBase>> m_states;
    IStateBase* m_currState = nullptr;
    IStateBase* m_prevState = nullptr;
    bool autoCreateStates = true;
    bool enableLog;
};

}  // namespace Oxa
