#pragma once

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"

namespace Oxa {

/// One source of stat values, by layer type and stat.
template <class TLayers, class TStats>
class IStatsLayer {
public:
    virtual ~IStatsLayer() = default;

    /// 0 for what was never set.
    virtual float Get(TLayers layer, TStats stat) const = 0;
    /// Tells nobody: raise `OnStatsChanged` after a batch of writes.
    virtual void Set(TLayers layer, TStats stat, float value) = 0;
    /// Runs when the layer is added to a comparer.
    virtual void Init() = 0;

    engine::Event<> OnStatsChanged;
};

/// A value for each layer type and stat; 0 where there is none.
template <class TLayers, class TStats>
class StatsTable {
public:
    float Get(TLayers layer, TStats stat) const {
        const auto* row = rows.Find(layer);
        return row ? row->ValueOr(stat) : 0;
    }
    void Set(TLayers layer, TStats stat, float value) { rows[layer][stat] = value; }
    /// Keeps the memory.
    void Clear() {
        for (auto& [layer, row] : rows) row.clear();
    }

private:
    engine::OrderedMap<TLayers, engine::OrderedMap<TStats, float>> rows;
};

/// A layer that stores its values.
template <class TLayers, class TStats>
class StatsLayerBase : public IStatsLayer<TLayers, TStats> {
public:
    float Get(TLayers layer, TStats stat) const override { return stats.Get(layer, stat); }
    void Set(TLayers layer, TStats stat, float value) override { stats.Set(layer, stat, value); }
    void Clear() { stats.Clear(); }
    void InvokeStatsChanged() const { this->OnStatsChanged(); }

private:
    StatsTable<TLayers, TStats> stats;
};

}  // namespace Oxa
