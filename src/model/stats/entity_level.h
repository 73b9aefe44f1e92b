#pragma once

#include "engine/core/event.h"

namespace Tarvenhold {

/// A level that experience raises. The first level is 0.
class IEntityLevel {
public:
    virtual ~IEntityLevel() = default;

    virtual int Level() const = 0;
    /// The experience that completes the current level; 0 at the last.
    virtual float MaxExp() const = 0;

    engine::Event<int> OnLevelChangedEvent;
    /// Carries the experience gathered inside the current level.
    engine::Event<float> OnExpChangedEvent;
};

}  // namespace Tarvenhold
