#pragma once

#include "engine/core/event.h"

namespace engine {

/// The places in a frame where the engine's systems do their work, in order.
enum class FrameStage {
    Input,
    // Then: a scene load, application notices, starts. Each fixed step: `FixedUpdate` callbacks, and
    Physics,
    // then the routines that wait for a fixed step. After the last fixed step:
    UiInput,
    // Then: `Update` callbacks, routines.
    Tweens,
    Animation,
    // Then: `LateUpdate` callbacks.
    LateAnimation,
    Cameras,
    UiLayout,
    Visibility,
    Audio,
    Draw,
    // Then: end-of-frame routines, destruction.
    End,
};

/// A system is a `Static` that adds itself to its stages when it is first used.
Event<>& OnFrame(FrameStage stage);

}  // namespace engine
