/*
 * Keeps the seconds left of the running boosts and rebuilds the stats layer when one is added or
 * removed. The events go out after the rebuild, so listeners see the new stats.
 */
#include "model/boosters/boosters_context.h"

namespace Tarvenhold {

void ADBoostersStatsLayer::Recalculate(const BoostDurations& boosts) {
    // Starting afresh lets an earlier boost of the same stat count again once the later one ends.
    Clear();
    for (const auto& [boost, secondsLeft] : boosts) Set(boost->statLayerType, boost->statType, boost->value);
    InvokeStatsChanged();
}

void BoostersContext::AddBoost(const BoostData& boost) {
    const bool wasActive = IsActive(boost);
    boosterToDuration[&boost] = boost.duration;
    boostersStatsLayer->Recalculate(boosterToDuration);
    if (!wasActive) OnAddBoost(boost);
}

void BoostersContext::RemoveBoost(const BoostData& boost) {
    const bool wasActive = boosterToDuration.erase(&boost);
    boostersStatsLayer->Recalculate(boosterToDuration);
    if (wasActive) OnRemoveBoost(boost);
}

void BoostersContext::BoostsTick(float seconds) {
    const BoostData* expired = nullptr;
    for (auto& [boost, secondsLeft] : boosterToDuration) {
        secondsLeft -= seconds;
        if (!expired && secondsLeft <= 0) expired = boost;
    }
    // Removed after the loop, as erasing inside it would disturb the iteration. A second expired
    // boost stays below or at 0 and goes in a later tick.
    if (expired) RemoveBoost(*expired);
}

}  // namespace Tarvenhold
