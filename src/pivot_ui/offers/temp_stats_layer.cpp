/*
 * Adds this layer to the player's stats and removes it again, if a player is registered.
 */
#include "pivot_ui/offers/temp_stats_layer.h"

#include "pivot/boot/player_vossel_context.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using Oxa::ServicesStorage;

void TempStatsLayer::AttachToPlayer() {
    if (const auto player = ServicesStorage::GetService<PlayerVosselContext>()) {
        // The layer must already be owned by a shared_ptr, or shared_from_this throws.
        player->statsComparer.AddLayer(shared_from_this());
    }
}

void TempStatsLayer::DetachFromPlayer() {
    if (const auto player = ServicesStorage::GetService<PlayerVosselContext>()) {
        player->statsComparer.RemoveLayer(shared_from_this());
    }
}

}  // namespace Tarvenhold::Pivot
