#pragma once

#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace engine::ui {
class Joystick;
}

namespace playtest {

/// The player's hand: a thumb for the joystick and a finger for taps. It only reports input, which the next frame
/// reads.
class Hand {
public:
    static Hand& Shared();

    /// Lands and lifts at a screen position.
    void Tap(engine::Vec2 position);
    /// Tilts the joystick, taking hold of it first if need be; 1 is full tilt. False when it is out of reach.
    bool Steer(engine::Vec2 direction);
    void LetGo();

private:
    engine::Handle<engine::ui::Joystick> joystick;
    engine::Vec2 origin{};
};

}  // namespace playtest
