#pragma once

#include "playtest/bot/bot.h"

namespace Tarvenhold::Pivot {
class PlayerCtrl;
}

namespace playtest {

/// The pivot edition's eating: heads for the most rewarding food nearby, and gives hunters a wide berth.
class Forager final : public Habit {
public:
    bool Act(const Onlooker& screen) override;
};

/// Whether no fence or wall would stop the player on the straight way to the point.
bool IsInSight(const Tarvenhold::Pivot::PlayerCtrl& player, engine::Vec3 point);

/// Tilts the joystick towards a direction on the ground.
bool SteerAlong(engine::Vec3 direction);

}  // namespace playtest
