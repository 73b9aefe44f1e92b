#pragma once

#include <string>

#include "engine/content/fields.h"

namespace engine {

/// A named moment of a clip, with values for whoever listens.
struct AnimationEvent {
    /// From 0 to 1 of the clip.
    float at = 0;
    std::string function;
    std::string text;
    int integer = 0;
    float number = 0;
    ENGINE_FIELDS(AnimationEvent, at, function, text, integer, number)
};

/// For a component that hears the clip events of the animator on its own node: all of them, whatever their function.
class AnimationEventListener {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventListener() = default;
};

}  // namespace engine
