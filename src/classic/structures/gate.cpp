/*
 * Moves a barrier between an open and a closed height, and ties an auto gate to the player's
 * level. A level change goes through Evaluate, which closes the gate or queues it with GatesCtrl,
 * and that calls SetOpen later. On enabling, a gate whose level is reached jumps open instead.
 * OnCreate has to come before OnEnable, which uses the level source fetched there.
 */
#include "classic/structures/gate.h"

#include "classic/scene/game_context.h"
#include "classic/structures/gates_ctrl.h"
#include "engine/core/text.h"
#include "engine/render/world_text.h"
#include "toolkit/animation/coroutines_ex.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void Gate::OnCreate() {
    playerLevelCtrl = GameContext::Instance().Player().playerLevel;
    levelReqText->SetText(Format(textFormat, openAtLevel));
    UpdateTextVisibility();
}

void Gate::OnEnable() {
    if (!isAutoGate) return;
    playerLevelCtrl->OnLevelChangedEvent.Add(this, &Gate::OnLevelChanged);
    Evaluate(playerLevelCtrl->Level(), true);
}

void Gate::OnDisable() {
    if (isAutoGate) playerLevelCtrl->OnLevelChangedEvent.Remove(this, &Gate::OnLevelChanged);
}

void Gate::FixedUpdate() {
    if (!isOpen) FaceMainCamera(levelReqText->GetNode());
}

void Gate::Evaluate(int level, bool initial) {
    // Levels count from 0 here but `openAtLevel` from 1: with 3, level 1 stays closed (1 < 2) and
    // level 2 opens.
    if (level < openAtLevel - 1) return SetClosed(false);
    initial ? SetOpen(true) : SetOpenByGatesCtrl();
}

void Gate::SetOpenByGatesCtrl() {
    if (isOpen) return;
    GatesCtrl::Instance().AddOpenGate(*this);
    // Hidden directly, because `isOpen` is still false until the flight and UpdateTextVisibility
    // would show the label.
    levelReqText->GetNode().SetActive(false);
}

void Gate::SetOpen(bool force) {
    if (std::exchange(isOpen, true)) return;
    UpdateTextVisibility();
    // A closing move may still be running and would work against this one.
    StopAllRoutines();
    if (force) {
        HideOpenModel();
        model->SetLocalPosition(ModelPositionAt(openY));
    } else {
        // The model is hidden only once the move has ended, or the opening would not be seen.
        CoroutinesEx::DoLerpPositionLocal(this, model, openTime, ModelPositionAt(openY))
            ->ContinueWith({this, &Gate::HideOpenModel});
    }
}

void Gate::SetClosed(bool force) {
    if (!std::exchange(isOpen, false)) return;
    UpdateTextVisibility();
    StopAllRoutines();
    // Opening may have hidden the model, so it has to be shown before it moves back.
    if (disableOnOpen) model->SetActive(true);
    if (force) {
        model->SetLocalPosition(ModelPositionAt(closeY));
    } else {
        CoroutinesEx::DoLerpPositionLocal(this, model, closeTime, ModelPositionAt(closeY));
    }
}

void Gate::UpdateTextVisibility() const {
    levelReqText->GetNode().SetActive(isAutoGate && !isOpen);
}

Vec3 Gate::ModelPositionAt(float height) const {
    return Flat(model->LocalPosition()) + kUp * height;
}

void Gate::HideOpenModel() const {
    if (disableOnOpen) model->SetActive(false);
}

}  // namespace Tarvenhold::Classic
