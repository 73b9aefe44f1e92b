#pragma once

#include "framework/helpers/singletons.h"

namespace Dravik {

/// Something to carry out later, with the result that it gives.
template <class Result = void>
class ABaseCommand {
public:
    virtual ~ABaseCommand() = default;
    virtual Result Execute() = 0;
};

/// Gives a running command its frames, and the `Commandor` above it a hold on that command.
class HelperExecutionRunner : public engine::Component {
public:
    engine::Action Pause;
    engine::Action UnPause;
    engine::Action Release;
    engine::Action UpdateAction;

private:
    void Update() override { UpdateAction(); }
};

/// Pauses and releases the runners on its child objects.
class Commandor final : public SceneSingleton<Commandor> {
public:
    void PauseAll(bool pause);
    void ReleaseAll();
    /// Gives its object the library's own name.
    void Rename();

private:
    void CallRunners(engine::Action HelperExecutionRunner::*callback);
};

}  // namespace Dravik
