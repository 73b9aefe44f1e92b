#pragma once

#include <array>
#include <optional>

#include "engine/math/random.h"
#include "engine/scene/app.h"

namespace playtest {

/// Touches, drags, and changes the focus and the network at random.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    /// Gives one frame's input.
    void Act();
    /// Lifts its fingers, and puts the focus and the network back as it found them.
    void Leave();

private:
    bool Chance(float timesPerSecond);
    engine::Vec2 SomePlace();
    void MoveFinger(int index);

    engine::RandomGenerator random;
    std::array<std::optional<engine::Vec2>, 2> fingers;
    bool hadFocus = engine::App::HasFocus();
    bool wasOnline = engine::App::IsOnline();
};

}  // namespace playtest
