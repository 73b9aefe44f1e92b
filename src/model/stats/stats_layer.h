#pragma once

#include "engine/content/fields.h"
#include "model/enums.h"
#include "model/stats/stats_layer_base.h"

namespace Tarvenhold {

/// A layer of a character's stats, with base values from content. Hold one in a `shared_ptr`, as a field too.
class StatsLayer : public Oxa::StatsLayerBase<StatLayerType, StatType> {
public:
    struct StatData {
        StatType statType = StatType::Hp;
        float value = 0;
        ENGINE_FIELDS(StatData, statType, value)
    };

    void Init() override;
    /// The first listed value of the stat, or 0.
    float GetInitialStat(StatType stat) const;

    /// Content may write just `{Hp: 10, Damage: 2}`, which a variation can change stat by stat.
    void ReadContent(const engine::Data& data, engine::Reader& reader);

    std::vector<StatData> baseStatsList;
    ENGINE_FIELDS(StatsLayer, baseStatsList)
};

}  // namespace Tarvenhold
