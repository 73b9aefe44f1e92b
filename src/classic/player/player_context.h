#pragma once

#include <memory>

#include "classic/player/player_save_position.h"
#include "classic/player/player_settings_so.h"
#include "model/economy/player_store.h"
#include "model/edition.h"
#include "model/stats/health.h"
#include "model/stats/stats_comparer.h"

namespace Tarvenhold::Classic {

/// The classic player's model, which outlives its body. A service.
class PlayerContext final : public engine::Tracked, public IPlayerContext {
public:
    /// Loads the cargo, the level and the position.
    void Init(PlayerSettingsSO& settings);

    StatsComparer& PlayerStats() override { return statsComparer; }
    IEntityLevel& PlayerEntityLevel() override { return *playerLevel; }
    engine::ui::Joystick* PlayerJoystick() const override { return Joystick.Get(); }

    engine::Handle<PlayerSettingsSO> playerSettings;
    /// Cleared while a camera shows something else.
    bool GlobalMovementAllow = true;
    engine::Handle<engine::ui::Joystick> Joystick;
    Health health;
    StatsComparer statsComparer;
    std::shared_ptr<PlayerStore> store;
    engine::Handle<PlayerLevel> playerLevel;
    std::shared_ptr<PlayerSavePosition> playerSavePosition;
};

}  // namespace Tarvenhold::Classic
