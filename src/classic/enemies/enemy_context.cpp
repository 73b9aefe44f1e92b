/*
 * Holds the parts of an enemy's shared state that need more than a header: random idle and move
 * times, behaviour changes and the health bar's return.
 */
#include "classic/enemies/enemy_context.h"

#include "classic/random_choice.h"
#include "classic/widgets/ui_hp_bar.h"
#include "events/local/les_aggregator.h"

using namespace engine;

namespace Tarvenhold::Classic {

float EnemyContext::GenerateEndIdleTime() const {
    return RandomRange(idleTimeRange);
}

float EnemyContext::GenerateEndMoveTime() const {
    return RandomRange(moveTimeRange);
}

void EnemyContext::SetBehavior(EnemyBehaviors behavior) {
    // Stored before the event is raised, so listeners that read it see the new behaviour.
    currBehavior = behavior;
    lESAggregator->Invoke(behavior);
}

void EnemyContext::ReleaseHpBar() {
    if (const Handle<UIHpBar> bar = std::exchange(hpBar, nullptr)) bar->ReturnToPool();
}

}  // namespace Tarvenhold::Classic
