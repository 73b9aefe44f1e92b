#pragma once

#include <memory>

#include "model/edition.h"
#include "model/stats/health.h"
#include "model/stats/stats_comparer.h"
#include "model/stats/stats_layer.h"
#include "pivot/boot/vossel_player_level.h"
#include "services/game_seams.h"

namespace Tarvenhold::Pivot {

/// The player's model, which outlives the scenes. A service.
class PlayerVosselContext final : public engine::Tracked, public IPlayerContext, public Vinteral::IPlayerLevelSource {
public:
    PlayerVosselContext();
    /// Makes one and registers it, under its interfaces too.
    static PlayerVosselContext& CreateService();

    StatsComparer& PlayerStats() override { return statsComparer; }
    IEntityLevel& PlayerEntityLevel() override { return *playerLevelCtrl; }
    int StoredLevel() const override { return playerLevelCtrl->Level(); }

    Health health;
    const std::shared_ptr<VosselPlayerLevel> playerLevelCtrl = MakeSaved<VosselPlayerLevel>();
    StatsComparer statsComparer;
    const std::shared_ptr<StatsLayer> DebugStatsLayer = std::make_shared<StatsLayer>();
};

}  // namespace Tarvenhold::Pivot
