/*
 * Reads a layer's base values from content and writes them into its table when a comparer adds it.
 */
#include "model/stats/stats_layer.h"

#include <algorithm>

namespace Tarvenhold {

// Adding the layer again puts the listed base values back over later writes.
void StatsLayer::Init() {
    for (const StatData& data : baseStatsList) Set(StatLayerType::Base, data.statType, data.value);
}

float StatsLayer::GetInitialStat(StatType stat) const {
    const auto found = std::ranges::find(baseStatsList, stat, &StatData::statType);
    return found != baseStatsList.end() ? found->value : 0;
}

void StatsLayer::ReadContent(const engine::Data& data, engine::Reader& reader) {
    // The field's own name as a key marks the long form; without it each key is read as a stat.
    if (data.Find("baseStatsList")) return engine::ReadFields(*this, data, reader);
    for (const auto& [stat, value] : data.Entries()) {
        StatData& entry = baseStatsList.emplace_back();
        engine::ReadValue(entry.statType, stat, reader);
        engine::ReadValue(entry.value, value, reader);
    }
}

}  // namespace Tarvenhold
