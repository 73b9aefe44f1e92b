/*
 * Holds states by their class and moves between them; the current and previous state are raw
 * pointers to objects that the map owns.
 */
#include "toolkit/state_machine/state_switcher.h"

#include "engine/core/type_name.h"

namespace Oxa {

void StateSwitcher::DoUpdate() {
    if (m_currState) m_currState->Execute();
}

void StateSwitcher::Dispose() {
    for (std::size_t i = 0; i < m_states.size(); ++i) m_states.At(i).second->Dispose();
}

IStateBase* StateSwitcher::Find(std::type_index key) const {
    const std::unique_ptr<IStateBase>* found = m_states.Find(key);
    return found ? found->get() : nullptr;
}

void StateSwitcher::Add(std::type_index key, std::unique_ptr<IStateBase> state) {
    // The state is not stored yet, so HasState is still false for its class inside OnCreated.
    state->OnCreated();
    m_states.TryAdd(key, std::move(state));
}

void StateSwitcher::SwitchTo(std::type_index key) {
    IStateBase* next = Find(key);
    if (!next) return;
    // Going from A to B makes A the previous state, and already so while A exits.
    m_prevState = m_currState;
    if (m_currState) m_currState->Exit();
    m_currState = next;
    next->Enter();
}

void StateSwitcher::ThrowMissingContext(std::type_index owner) {
    throw engine::MissingReference("[" + engine::ShortTypeName(owner) +
                                   "] [AddState] context or DefaultContext is null");
}

}  // namespace Oxa
