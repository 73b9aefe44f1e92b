#pragma once

#include "engine/core/handle.h"

namespace engine {
class Node;
}
namespace Tarvenhold {
class Health;
struct EnemyReward;
}  // namespace Tarvenhold

namespace Tarvenhold::Pivot {

class ActorWorldUI;

/// The pooled bar over an edible or a part, for as long as it has one. Without one, nothing here does anything.
class ActorBar {
public:
    /// Keeps the bar that it has.
    void Take(engine::Handle<ActorWorldUI> prefab, engine::Handle<engine::Node> pivot, const EnemyReward& reward);
    void Return();

    void SetGaugeActive(bool active) const;
    void SetGauge(float hpPercent, float maxHp) const;
    void SetLocked(bool locked) const;

private:
    /// Null too when the pool has taken it back on its own.
    ActorWorldUI* Current() const;

    engine::Handle<ActorWorldUI> bar;
    int returnCount = 0;
};

}  // namespace Tarvenhold::Pivot
