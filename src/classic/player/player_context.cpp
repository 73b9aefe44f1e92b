/*
 * Builds the player's model from its settings and from saved data.
 */
#include "classic/player/player_context.h"

using namespace engine;

namespace Tarvenhold::Classic {

void PlayerContext::Init(PlayerSettingsSO& settings) {
    playerSettings = &settings;
    statsComparer.AddLayer(settings.initialStatsLayer);
    // Must precede the store and the health, which take their figures from these stats.
    statsComparer.Recalculate();
    store = MakeSaved<PlayerStore>(statsComparer);
    health.Init(statsComparer[StatType::Hp]);
    playerLevel = &settings.playerLevel;
    playerLevel->SetupAutoLoad();
    playerSavePosition = MakeSaved<PlayerSavePosition>();
}

}  // namespace Tarvenhold::Classic
