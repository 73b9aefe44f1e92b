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

private:
    /// Food behind something too big holds a player in place; after a while they try another way.
    bool IsStuck(engine::Vec3 position, float size);

    engine::Vec3 lastPlace;
    float lastPlaceTime = 0;
    float detourAngle = 0;
    float detourEnd = 0;
};

/// Whether no fence or wall would stop the player on the straight way to the point.
bool IsInSight(const Tarvenhold::Pivot::PlayerCtrl& player, engine::Vec3 point);

/// Tilts the joystick towards a direction on the ground.
bool SteerAlong(engine::Vec3 direction);

}  // namespace playtest
