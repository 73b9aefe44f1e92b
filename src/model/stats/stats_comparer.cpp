/*
 * Fills the `Total` layer after each summing: a base of 50 with a percent of 0.2 gives 60.
 */
#include "model/stats/stats_comparer.h"

namespace Tarvenhold {

void StatsComparer::OnStatsRecalculated() {
    for (StatType stat : engine::EnumValues<StatType>()) {
        const float base = Get(StatLayerType::Base, stat);
        statsHash.Set(StatLayerType::Total, stat, base + base * Get(StatLayerType::Percent, stat));
    }
}

}  // namespace Tarvenhold
