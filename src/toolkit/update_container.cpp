/*
 * Runs subscribed actions by ascending order, with a map from each action to its place so that
 * removal needs no search through the sets.
 */
#include "toolkit/update_container.h"

namespace Oxa {

using namespace engine;

UpdateContainer::UpdateContainer() {
    actionToOrder.reserve(kExpectedActions);
}

void UpdateContainer::Subscribe(std::uint8_t order, const Action& callback) {
    // A second subscription moves the action instead of doubling it.
    Unsubscribe(callback);
    ActionSet& actions = onUpdate[order];
    actionToOrder.emplace(callback, Place{order, actions.insert(actions.end(), callback)});
}

void UpdateContainer::Unsubscribe(const Action& callback) {
    const auto found = actionToOrder.find(callback);
    if (found == actionToOrder.end()) return;
    onUpdate[found->second.order].erase(found->second.entry);
    actionToOrder.erase(found);
}

void UpdateContainer::Invoke() {
    abortInvoke = false;
    for (ActionSet& actions : onUpdate) {
        for (auto next = actions.begin(); next != actions.end();) {
            // Stepping on before the call lets an action unsubscribe itself.
            const Action& action = *next++;
            action ? action() : Unsubscribe(action);
            // After a Reset inside the action, next would refer to a cleared set.
            if (abortInvoke) return;
        }
    }
}

void UpdateContainer::Reset() {
    actionToOrder.clear();
    for (ActionSet& actions : onUpdate) actions.clear();
    abortInvoke = true;
}

}  // namespace Oxa
