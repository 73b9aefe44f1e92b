/*
 * Builds the player's context and registers one shared object under three types, so that each
 * lookup reaches the same stats and level.
 */
#include "pivot/boot/player_vossel_context.h"

#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;

PlayerVosselContext::PlayerVosselContext() {
    // Done in the body, because DebugStatsLayer is declared after the comparer and is made later.
    statsComparer.AddLayer(DebugStatsLayer);
}

PlayerVosselContext& PlayerVosselContext::CreateService() {
    const auto context = std::make_shared<PlayerVosselContext>();
    Oxa::ServicesStorage::Register<PlayerVosselContext>(context);
    Oxa::ServicesStorage::Register<IPlayerContext>(context);
    Oxa::ServicesStorage::Register<Vinteral::IPlayerLevelSource>(context);
    return *context;
}

}  // namespace Tarvenhold::Pivot
