#pragma once

#include <array>

#include "playtest/bot/bot.h"

namespace Tarvenhold::Pivot {
class PlayerCtrl;
class StageEdibleObject;
}  // namespace Tarvenhold::Pivot

namespace playtest {

/// The pivot edition's eating: heads for the most rewarding food nearby, and gives hunters a wide berth.
class Forager final : public Habit {
public:
    bool Act(const Onlooker& screen) override;

private:
    using Edible = engine::Handle<Tarvenhold::Pivot::StageEdibleObject>;

    /// Gives up on food when it has eaten and hooked nothing for a while, or it would circle a hunter that stands over
    /// food for good.
    void Pursue(Edible food);
    /// Food behind something too big holds a player in place; after a while they try another way.
    bool IsStuck(engine::Vec3 position, float size);

    engine::Vec3 lastPlace;
    float lastPlaceTime = 0;
    float detourAngle = 0;
    float detourEnd = 0;
    float lastExp = 0;
    float lastProgressTime = 0;
    /// The last few that it has given up on.
    std::array<Edible, 4> spurned;
};

/// Whether no fence or wall would stop the player on the straight way to the point.
bool IsInSight(const Tarvenhold::Pivot::PlayerCtrl& player, engine::Vec3 point);

/// Tilts the joystick towards a direction on the ground.
bool SteerAlong(engine::Vec3 direction);

}  // namespace playtest
