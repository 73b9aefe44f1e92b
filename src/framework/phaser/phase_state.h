#pragma once

#include "framework/helpers/base_state.h"

namespace CorvelFramework {

class PhaserObj;

/// Every fade of the cover takes this long.
inline constexpr float kFadeSeconds = 0.5F;

class Ibase_phaser : public Dravik::IBaseState {
public:
    virtual void OnSceneLoad() = 0;
    virtual void OnSceneUnload() = 0;
    virtual void LoadSpecifiedLevelIndex(int levelIndex) = 0;
};

/// Base of the phase machine's states.
class Abase_phaser : public Dravik::ABaseState<PhaserObj, Abase_phaser, Ibase_phaser> {
public:
    using ABaseState::ABaseState;

    void OnSceneLoad() override {}
    void OnSceneUnload() override {}
    void LoadSpecifiedLevelIndex(int) override {}

protected:
    void Enabled() override {}
    void Enabled(const Dravik::Pack&) override {}
    void Disabled() override {}
};

}  // namespace CorvelFramework
