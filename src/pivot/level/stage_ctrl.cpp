/*
 * Carries a stage instance from Init to Unload, which moves the ground along a curve and then
 * removes the node. Init has to come first, because it measures that curve and records the
 * template used for comparisons.
 */
#include "pivot/level/stage_ctrl.h"

#include "pivot/spawn/spawn_area.h"
#include "toolkit/animation/coroutines_ex.h"
#include "toolkit/utils/animation_curve_ex.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void StageCtrl::Init(int index, Handle<StageCtrl> prefab, const Stage& stage) {
    // Only the address is kept, so the stage must outlive this instance.
    stageData = &stage;
    myPrefabReference = prefab;
    stageIndex = index;
    hideDuration = Oxa::AnimationCurveEx::GetMaxTime(groundYByTimeCurve);
    spawnCtrl->Init();
}

void StageCtrl::Unload(bool destroy) {
    // Kept in a field because DestroyStage reads it only once the sinking has ended.
    destroyOnUnload = destroy;
    Oxa::CoroutinesEx::DoCustomLerp(this, hideDuration, [this](float t) { HideFloor(t); })->ContinueWith([this] {
        DestroyStage();
    });
}

void StageCtrl::HideFloor(float t) {
    const Vec3 position = groundRoot->Position();
    groundRoot->SetPosition({position.x, groundYByTimeCurve.Evaluate(t), position.z});
}

void StageCtrl::DestroyStage() {
    destroyOnUnload ? GetNode().Destroy() : GetNode().SetActive(false);
}

bool StageCtrl::EqualsWithEnv(const StageCtrl* other) const {
    // True only for the template's own node, not for another instance of it.
    return other && &other->GetNode() == &MyPrefab().GetNode();
}

Vec3 StageCtrl::PlayerSpawnPoint() const {
    return playerSpawnPoint ? playerSpawnPoint->Position() : GetNode().Position();
}

}  // namespace Tarvenhold::Pivot
