/*
 * Heals in steps: each heal sets the earliest time of the next.
 */
#include "model/stats/health_regeneration.h"

#include "engine/scene/time.h"
#include "model/stats/health.h"
#include "model/stats/stats_comparer.h"

namespace Tarvenhold {

HealthRegeneration::HealthRegeneration(Health& health, StatsComparer& statsComparer, RegenerationType regenerationType)
    : health(&health), statsComparer(&statsComparer), regenerationType(regenerationType) {}

void HealthRegeneration::Update() {
    if (health->IsFullHp()) return;
    const StatsComparer& stats = *statsComparer;
    const float amount = stats[StatType::HpRegenAmount];
    if (amount <= 0) return;
    const float now = engine::Time::Now();
    // The later time wins: with a heal due at 10, a hit at 9 and a delay of 3, nothing heals
    // before 12.
    if (now < std::max(nextRegenTime, health->LastDamagedTime() + stats[StatType::HpNoRegenDelayOnDamaged])) return;

    health->TakeHeal(regenerationType == RegenerationType::Percentage ? amount / 100 * health->Max() : amount);
    const float rate = stats[StatType::HpRegenRate];
    // The rate is the interval between heals; zero would allow one on every update, so it counts
    // as 1.
    nextRegenTime = now + (rate > 0 ? rate : 1);
}

}  // namespace Tarvenhold
