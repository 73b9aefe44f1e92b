/*
 * Sums the layers into one table, which `Get` reads, so a lookup does not walk the layers. Adding
 * or removing a layer, or a layer's own change event, marks the table stale and, with
 * `AutoRecalculate` on, rebuilds it at once. A rebuild ends with the derived class's values and
 * then `OnStatsChanged`.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/enum.h"
#include "model/stats/stats_layer_base.h"

namespace Oxa {

/// Adds up layers of stats, by layer type and stat. It shares the ownership of its layers.
template <class TLayers, class TStats>
class StatsComparerBase : public engine::Tracked {
public:
    using Layer = std::shared_ptr<IStatsLayer<TLayers, TStats>>;

    StatsComparerBase() = default;
    StatsComparerBase(const StatsComparerBase&) = delete;
    StatsComparerBase& operator=(const StatsComparerBase&) = delete;

    float Get(TLayers layer, TStats stat) const { return statsHash.Get(layer, stat); }

    void AddLayer(const Layer& layer) {
        if (!layer) engine::ThrowMissingReference(false);
        // A layer listed twice would count twice in the sums.
        if (std::ranges::find(layersList, layer) != layersList.end()) return;
        layersList.push_back(layer);
        layer->OnStatsChanged.Add(this, &StatsComparerBase::OnLayerChanged);
        // Runs before the sums are taken, so that the values it writes are in them.
        layer->Init();
        OnLayerChanged();
    }

    // Taken by value, so the layer is still alive for the unsubscribing after the list has dropped
    // its share.
    void RemoveLayer(Layer layer) {
        if (std::erase(layersList, layer) == 0) return;
        layer->OnStatsChanged.Remove(this, &StatsComparerBase::OnLayerChanged);
        OnLayerChanged();
    }

    void Recalculate(bool force = false) {
        if (!force && !RequireRecalculate) return;
        for (TLayers layer : engine::EnumValues<TLayers>()) {
            for (TStats stat : engine::EnumValues<TStats>()) statsHash.Set(layer, stat, Sum(layer, stat));
        }
        // Cleared before the events, so that a change made by a listener marks the table stale
        // again and the mark survives.
        RequireRecalculate = false;
        OnStatsRecalculated();
        OnStatsChanged();
    }

    /// When off, the owner calls `Recalculate` itself.
    bool AutoRecalculate = true;
    bool RequireRecalculate = false;
    engine::Event<> OnStatsChanged;

protected:
    /// Derives further values from the sums.
    virtual void OnStatsRecalculated() = 0;

    StatsTable<TLayers, TStats> statsHash;

private:
    float Sum(TLayers layer, TStats stat) const {
        float sum = 0;
        for (const Layer& each : layersList) sum += each->Get(layer, stat);
        return sum;
    }

    void OnLayerChanged() {
        RequireRecalculate = true;
        if (AutoRecalculate) Recalculate();
    }

    std::vector<Layer> layersList;
};

}  // namespace Oxa
