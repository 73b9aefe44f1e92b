/*
 * Waits until the player's store is full enough, then turns on a camera object, blocks movement
 * and opens a gate after a delay. Completion switches the camera off and frees the player.
 */
#include "classic/tutorials/first_enter_tutorial.h"

#include "classic/scene/game_context.h"
#include "classic/structures/gate.h"

using namespace engine;

namespace Tarvenhold::Classic {

void FirstEnterTutorial::OnInited() {
    const Handle<PlayerStore> playerStore = GameContext::Instance().Player().store.get();
    AddStageWithCondition(
        [this, playerStore] { return playerStore->CurrStoreSize() >= static_cast<float>(minCargoFillSize); });
    AddStageWithWait(
        moveCameraTo, [this] { ShowGate(true); }, [this] { gate->SetOpen(false); });
    AddStageWithWait(lookAtGateTime);
}

void FirstEnterTutorial::OnComplete(bool printLog) {
    TutorialBase::OnComplete(printLog);
    // Returns at once if the stage has opened the gate; otherwise the gate jumps open without a
    // move.
    gate->SetOpen(true);
    ShowGate(false);
}

void FirstEnterTutorial::ShowGate(bool shown) const {
    cameraObj->SetActive(shown);
    GameContext::Instance().Player().GlobalMovementAllow = !shown;
}

}  // namespace Tarvenhold::Classic
