#pragma once

#include "playtest/bot/bot.h"

namespace playtest {

/// The pivot edition's eating: heads for the most rewarding food nearby, and gives hunters a wide berth.
class Forager final : public Habit {
public:
    bool Act(const Onlooker& screen) override;
};

/// Tilts the joystick towards a direction on the ground.
bool SteerAlong(engine::Vec3 direction);

}  // namespace playtest
