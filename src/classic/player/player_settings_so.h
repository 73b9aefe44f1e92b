#pragma once

#include <memory>
#include <vector>

#include "classic/player/player_level.h"
#include "engine/content/asset.h"
#include "model/stats/stats_layer.h"

namespace Tarvenhold::Classic {

class PlayerSkin;

/// The classic player's base stats, level table and skins.
class PlayerSettingsSO final : public engine::Asset {
public:
    int SkinsCount() const { return static_cast<int>(skinsArr.size()); }
    /// Empty outside the list.
    engine::Handle<PlayerSkin> GetSkin(int index) const {
        return index >= 0 && index < SkinsCount() ? skinsArr[index] : nullptr;
    }

    std::shared_ptr<StatsLayer> initialStatsLayer;
    PlayerLevel playerLevel;
    /// In the order of `PlayerSkins`.
    std::vector<engine::Handle<PlayerSkin>> skinsArr;
    ENGINE_FIELDS(PlayerSettingsSO, initialStatsLayer, playerLevel, skinsArr)
};

}  // namespace Tarvenhold::Classic
