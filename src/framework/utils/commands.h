/*
 * Lets a delegate that returns a bool stand where a command is expected.
 */
#pragma once

#include "framework/helpers/commandor.h"

namespace CorvelUtils {

/// A predicate as a command.
class FuncCommand final : public Dravik::ABaseCommand<bool> {
public:
    explicit FuncCommand(engine::Delegate<bool()> func) : _func(std::move(func)) {}

    // Asks the predicate anew on each call; no answer is kept.
    bool Execute() override { return _func(); }

private:
    engine::Delegate<bool()> _func;
};

class CommandHelper final : public Dravik::HelperExecutionRunner {};

}  // namespace CorvelUtils
