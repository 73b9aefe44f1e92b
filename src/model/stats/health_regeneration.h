#pragma once

#include "engine/core/handle.h"

namespace Tarvenhold {

class Health;
class StatsComparer;

/// Heals over time, by the owner's three regeneration stats. The owner calls `Update`.
class HealthRegeneration {
public:
    /// Whether `HpRegenAmount` is hit points, or hundredths of the maximum.
    enum class RegenerationType { Flat, Percentage };

    HealthRegeneration(Health& health, StatsComparer& statsComparer, RegenerationType regenerationType);

    void Update();

private:
    engine::Handle<Health> health;
    engine::Handle<StatsComparer> statsComparer;
    RegenerationType regenerationType;
    float nextRegenTime = 0;
};

}  // namespace Tarvenhold
