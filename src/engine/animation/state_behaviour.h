#pragma once

#include <string_view>

#include "engine/content/fields.h"

namespace engine {

class Animator;

/// Where an animator is.
struct AnimatorStateInfo {
    std::string_view name;
    /// Cycles since the state was entered. It grows past 1, whether the clip loops or not.
    float normalizedTime = 0;
};

/// Base of the records that a controller attaches to its states. Each animator has copies of its own.
class StateBehaviour : public Record {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// Once in each frame after the one of entering.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    /// Before the next state is entered. Disabling the animator is no exit.
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
