/*
 * Adds experience through the base class and tells the publisher when that changes the level.
 */
#include "classic/player/player_level.h"

#include "sdk/publisher.h"

using namespace engine;

namespace Tarvenhold::Classic {

void PlayerLevel::AddExp(float amount) {
    const int oldLevel = Level();
    ExpLevelBase::AddExp(amount);
    if (Level() == oldLevel) return;

    // Stored levels count from 0: going from 2 to 3 reports 3 as completed and 4 as started.
    sdk::Publisher::Instance().LevelCompleted(oldLevel + 1);
    sdk::Publisher::Instance().LevelStarted(Level() + 1);
}

}  // namespace Tarvenhold::Classic
