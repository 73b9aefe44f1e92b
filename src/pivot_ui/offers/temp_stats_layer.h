#pragma once

#include <memory>

#include "model/enums.h"
#include "model/stats/stats_layer_base.h"

namespace Tarvenhold::Pivot {

/// Stats that the player has only for a while. Write the values first, and then attach it.
class TempStatsLayer final : public Oxa::StatsLayerBase<StatLayerType, StatType>,
                             public std::enable_shared_from_this<TempStatsLayer> {
public:
    void Init() override {}
    void Add(StatLayerType layer, StatType stat, float value) { Set(layer, stat, Get(layer, stat) + value); }

    /// Both do nothing where there is no player.
    void AttachToPlayer();
    void DetachFromPlayer();
};

}  // namespace Tarvenhold::Pivot
