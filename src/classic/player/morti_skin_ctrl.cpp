/*
 * Hands the skin's tentacles to the player's attack when put on, takes them back on destruction,
 * and reports changes between standing and moving.
 */
#include "classic/player/morti_skin_ctrl.h"

#include "classic/player/player_ctrl.h"
#include "events/local/les_aggregator.h"
#include "model/attack/tentacle_data.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void MortiSkinCtrl::OnCreate() {
    lESAggregator = GetComponent<LESAggregator>();
}

void MortiSkinCtrl::OnInited(PlayerCtrl& player) {
    for (const Handle<TentacleData>& tentacle : tentaclesList) tentacle->Init();
    wearer = &player;
    playerAttack = &player.GetPlayerAttack();
    playerAttack->SetViewTentacles(tentaclesList);
}

void MortiSkinCtrl::OnDestroy() {
    // A skin that was never put on has lent nothing.
    if (!wearer) return;
    // Destruction waits for the frame's end, by when the next skin may have lent its own.
    const PlayerSkin* worn = wearer->Skin();
    const MortiSkinCtrl* lender = worn ? worn->GetComponent<MortiSkinCtrl>() : nullptr;
    // Clears the attack's tentacles only if no other skin of this kind is worn; otherwise it would
    // wipe the successor's.
    if (!lender || lender == this) playerAttack->SetViewTentacles({});
}

void MortiSkinCtrl::FixedUpdate() {
    constexpr float kLeastSquaredStep = 1e-10F;
    const Vec3 position = GetNode().Position();
    // The exchange stores the new position for the next tick while comparing with the old.
    const bool moved = SquaredLength(position - std::exchange(lastPos, position)) >= kLeastSquaredStep;
    const PlayerMovement state = moved ? PlayerMovement::Move : PlayerMovement::Idle;
    if (std::exchange(moveState, state) != state) lESAggregator->Invoke(state);
}

}  // namespace Tarvenhold::Classic
