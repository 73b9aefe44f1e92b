/*
 * Prepares a skin for its player: the tails get the colliders first, then the skin's own
 * controller, if there is one, is told of the player.
 */
#include "classic/player/player_skin.h"

#include "engine/animation/tail_chain.h"

using namespace engine;

namespace Tarvenhold::Classic {

void PlayerSkin::OnInited(PlayerCtrl& player, std::span<const Handle<Collider>> colliders) const {
    for (const Handle<TailChain>& tail : tails) tail->SetColliders(colliders);
    if (ISkinCtrl* controller = GetComponent<ISkinCtrl>()) controller->OnInited(player);
}

}  // namespace Tarvenhold::Classic
