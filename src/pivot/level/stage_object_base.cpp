/*
 * Gives stage objects their lifetime, from InitStageObj to the return to the pool or destruction.
 * TryDespawn goes through the hide animation, whose end calls ReleaseSelf; ForceDespawn skips it.
 */
#include "pivot/level/stage_object_base.h"

#include "engine/math/random.h"
#include "model/world/visible_control.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void StageObject::InitStageObj(ObjectTier objTier, int despawnAtStage, bool allowDistribute) {
    // With an end of 7, the object stays through stage 6 and goes at stage 7.
    if (despawnAtStage != kKeepLifetime) _despawnAtStageIndex = despawnAtStage;
    tier = objTier;
    canDistribute = allowDistribute;
    if (EnableRotateOnInitByCode() || randomRotateOnAwake) TurnRandomlyOnce();
    hideAnim.emplace(GetNode(), hideCurve, Action(this, &StageObject::ReleaseSelf));
    OnInit();
}

void StageObject::TurnRandomlyOnce() {
    // The flag is never cleared here, so an object that is initialised again keeps its first turn.
    if (std::exchange(isInited, true)) return;
    const Vec3 angles = EulerAngles(GetNode().LocalRotation());
    GetNode().SetLocalRotation(Euler(angles.x, Random().Range(0.0F, 350.0F), angles.z));
}

bool StageObject::TryDespawn(int stageIndex) {
    if (!IsOutOfLifetime(stageIndex)) return false;
    PlayDestroyAnim();
    return true;
}

void StageObject::ForceDespawn() {
    StopAllRoutines();
    ReleaseSelf();
}

bool StageObject::IsVisible() const {
    return !visibleControl || visibleControl->IsVisible();
}

void StageObject::PlayDestroyAnim() {
    // Also covers an object that was never initialised and so has no animation to play.
    if (!IsVisible() || !hideAnim) return ReleaseSelf();
    isInDespawnProcess = true;
    hideAnim->Play(hideDuration);
}

void StageObject::ReleaseSelf() {
    AllowPooling() ? ReturnToPool() : GetNode().Destroy();
}

void StageObject::OnDisable() {
    if (hideAnim) hideAnim->Stop();
}

}  // namespace Tarvenhold::Pivot
