/*
 * Passes one call on to the `HelperExecutionRunner` of each direct child, with a member pointer
 * choosing which action runs.
 */
#include "framework/helpers/commandor.h"

namespace Dravik {

void Commandor::PauseAll(bool pause) {
    CallRunners(pause ? &HelperExecutionRunner::Pause : &HelperExecutionRunner::UnPause);
}

void Commandor::ReleaseAll() {
    CallRunners(&HelperExecutionRunner::Release);
}

void Commandor::Rename() {
    GetNode().SetName("[Commands]");
}

void Commandor::CallRunners(engine::Action HelperExecutionRunner::*callback) {
    // This is a copy of the list, so an action that adds or detaches children does not disturb the
    // loop.
    const std::vector<engine::Node*> children = GetNode().Children();
    for (const engine::Node* child : children) {
        if (const auto* runner = child->GetComponent<HelperExecutionRunner>()) (runner->*callback)();
    }
}

}  // namespace Dravik
