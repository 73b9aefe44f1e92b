#pragma once

#include "model/stats/stats_layer.h"

namespace Tarvenhold {

class ADBoosterComponent;

/// A timed boost of one stat. A preset lives in its asset for the whole run, and its address is its identity.
struct BoostData {
    StatType statType = StatType::Hp;
    StatLayerType statLayerType = StatLayerType::Base;
    float value = 0;
    float duration = 0;
    engine::Handle<ADBoosterComponent> boosterPrefab;
    ENGINE_FIELDS(BoostData, statType, statLayerType, value, duration, boosterPrefab)
};

/// The seconds left of each active boost, in the order of taking.
using BoostDurations = engine::OrderedMap<const BoostData*, float>;

/// The active boosts as stats. Two boosts of one stat and layer type do not add up: the later one counts.
class ADBoostersStatsLayer final : public StatsLayer {
public:
    void Recalculate(const BoostDurations& boosts);
};

/// The timed boosts that are running. A service.
class BoostersContext final : public engine::Tracked {
public:
    /// Taking a running boost restarts its time.
    void AddBoost(const BoostData& boost);
    void RemoveBoost(const BoostData& boost);
    /// Ends at most one boost.
    void BoostsTick(float seconds);

    bool IsActive(const BoostData& boost) const { return boosterToDuration.contains(&boost); }
    const BoostDurations& BoosterToDuration() const { return boosterToDuration; }
    const std::shared_ptr<ADBoostersStatsLayer>& BoostersStatsLayer() const { return boostersStatsLayer; }

    engine::Event<const BoostData&> OnAddBoost;
    engine::Event<const BoostData&> OnRemoveBoost;

private:
    BoostDurations boosterToDuration;
    std::shared_ptr<ADBoostersStatsLayer> boostersStatsLayer = std::make_shared<ADBoostersStatsLayer>();
};

}  // namespace Tarvenhold
