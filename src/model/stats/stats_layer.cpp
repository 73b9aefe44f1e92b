#include "model/stats/stats_layer.h"

#include <algorithm>

namespace Tarvenhold {

void StatsLayer::Init() {
    for (const StatData& data : baseStatsList) Set(StatLayerType::Base, data.statType, data.value);
}

float StatsLayer::GetInitialStat(StatType stat) const {
    const auto found = std::ranges::find(baseStatsList, stat, &StatData::statType);
    return found != baseStatsList.end() ? found->value : 0;
}

}  // namespace Tarvenhold
