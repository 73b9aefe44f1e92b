/*
 * Sets the mover's speed to a stat times the node's local y scale, so 3 at scale 2 gives 6.
 */
#include "pivot/enemies/enemy_movement.h"

#include "engine/scene/node.h"
#include "model/stats/stats_comparer.h"

using namespace engine;

namespace Tarvenhold::Pivot {

void EnemyMovement::Init(Node& transform, StatsComparer& stats) {
    Movement::Init(transform);
    statsComparer = &stats;
}

void EnemyMovement::SetSpeedFrom(StatType stat) {
    Speed = (*statsComparer)[stat] * StaticTransform()->LocalScale().y;
}

}  // namespace Tarvenhold::Pivot
