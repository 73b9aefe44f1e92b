#pragma once

#include "model/enums.h"
#include "model/stats/stats_comparer_base.h"

namespace Tarvenhold {

/// A character's stats: each is its base, plus the base times its percent.
class StatsComparer final : public Oxa::StatsComparerBase<StatLayerType, StatType> {
public:
    float operator[](StatType stat) const { return Get(StatLayerType::Total, stat); }

private:
    void OnStatsRecalculated() override;
};

}  // namespace Tarvenhold
