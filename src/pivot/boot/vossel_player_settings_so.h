#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "model/stats/stats_layer.h"

namespace Tarvenhold::Pivot {

/// The player's base stats in one balance set. A service.
class VosselPlayerSettingsSO final : public engine::Asset {
public:
    const std::shared_ptr<StatsLayer>& InitialStatsLayer() const { return initialStatsLayer; }

private:
    std::shared_ptr<StatsLayer> initialStatsLayer = std::make_shared<StatsLayer>();
    ENGINE_FIELDS(VosselPlayerSettingsSO, initialStatsLayer)
};

}  // namespace Tarvenhold::Pivot
