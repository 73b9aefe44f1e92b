#pragma once

#include "engine/math/random.h"
#include "engine/tween/running_tween.h"
#include "engine/tween/tween.h"

namespace engine {

/// Owns the tweens and advances them, in the order of their making.
class TweenRunner final : public Tracked {
public:
    TweenRunner();

    Tween Add(std::unique_ptr<RunningTween> tween);
    /// Hands a tween over; null when a sequence has it already.
    std::unique_ptr<RunningTween> Take(const RunningTween& tween);

    /// Shakes are only for show, and leave the game's own numbers alone.
    RandomGenerator random;

private:
    void Advance();

    std::vector<std::unique_ptr<RunningTween>> tweens;
};

}  // namespace engine
