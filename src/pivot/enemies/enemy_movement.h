#pragma once

#include "model/enums.h"
#include "pivot/player/movement.h"

namespace Tarvenhold {
class StatsComparer;
}

namespace Tarvenhold::Pivot {

/// A mover whose speed comes from an edible's stats and size.
class EnemyMovement final : public Movement {
public:
    void Init(engine::Node& transform, StatsComparer& stats);
    void SetDefaultSpeed() { SetSpeedFrom(StatType::MoveSpeed); }
    void SetPanicSpeed() { SetSpeedFrom(StatType::RunAwaySpeed); }

private:
    void SetSpeedFrom(StatType stat);

    engine::Handle<StatsComparer> statsComparer;
};

}  // namespace Tarvenhold::Pivot
