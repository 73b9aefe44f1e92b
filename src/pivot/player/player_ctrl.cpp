/*
 * Ties the player's parts together and carries it through stages, death and respawn. `OnCreate`
 * registers the services, and `Init` later wires stats, attacks, movement and health to the
 * context. From then on the fixed steps steer, attack, grow and heal. A stage load places and
 * rescales the body, changes its skins and holds back attacks until the transition ends. Death
 * bars moving and attacking until `Respawn`. Attack radius and speed follow the model's scale, so
 * they are worked out again when the stats change, and the settings transition gets the same
 * callback.
 */
#include "pivot/player/player_ctrl.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/joystick.h"
#include "events/local/les_aggregator.h"
#include "model/attack/player_targets_detector.h"
#include "model/economy/player_store.h"
#include "model/required_service.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/interactive/inventory.h"
#include "pivot/level/floating_texts_manager.h"
#include "pivot/level/vossel_stages_so.h"
#include "pivot/player/align_to_ground_on_awake.h"
#include "pivot/player/camera_ctrl.h"
#include "pivot/player/player_events.h"
#include "pivot/player/player_last_position_save.h"
#include "pivot/player/player_model_skin.h"
#include "pivot/player/safe_respawn.h"
#include "pivot/vossel_updates.h"
#include "pivot/world_ui/actor_world_ui.h"
#include "pivot/world_ui/ui_arrow_to_point.h"
#include "toolkit/animation/coroutines_ex.h"
#include "toolkit/frame_updates.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

/// How far above a saved position the search for ground starts.
constexpr float kDropHeight = 50;
// Compared with squared lengths, so anything shorter than 0.00001 counts as zero.
constexpr float kZeroLengthSquared = 1e-10F;
constexpr float kLevelUpTextHeight = 3;

struct SwallowedExp {
    float amount = 0;
};

}  // namespace

// Hands out a reference to one shared amount, so callers can both add to it and reset it.
float& PlayerCtrl::EXP_FROM_SKIN() {
    return Static<SwallowedExp>().amount;
}

void PlayerCtrl::OnCreate() {
    Oxa::ServicesStorage::Register<PlayerCtrl>(this);
    Oxa::ServicesStorage::Register<Vinteral::IDebugPlayer>(this);
    if (!Oxa::ServicesStorage::TryGetService(_inventory)) {
        Log::Error("[PlayerCtrl] Inventory service not found in ServicesStorage!");
        ownInventory = MakeSaved<Inventory>();
        _inventory = ownInventory.get();
    }
    playerLastPositionSave = MakeSaved<PlayerLastPositionSave>();
    // `Init` dereferences both of these, so the object has to carry them.
    lESAggregator = GetComponent<Oxa::LESAggregator>();
    targetsDetector = GetComponent<PlayerTargetsDetector>();
}

void PlayerCtrl::Start() {
    if (arrowToPointPrefab) {
        arrowToPoint = Oxa::ItemsPool<UIArrowToPoint>::Instance().GetItem(arrowToPointPrefab);
        arrowToPoint->Init(&GetNode());
    }
    if (hpBarPrefab) {
        hpBar = Oxa::ItemsPool<ActorWorldUI>::Instance().GetItem(hpBarPrefab);
        hpBar->Init(hpTansform);
    }
}

void PlayerCtrl::Init() {
    Oxa::FrameUpdates::Subscribe(Oxa::UpdateType::FixedUpdate, VosselUpdates::PlayerMove,
                                 {this, &PlayerCtrl::OnFixedUpdate});
    context = &RequiredService<PlayerVosselContext>();
    stagesSO = &RequiredService<VosselStagesSO>();
    joystick = FindJoystick();

    movement.Init(GetNode());
    RequiredService<CameraCtrl>().SetupTargeting(&GetNode(), false);

    StatsComparer& stats = context->statsComparer;
    store = MakeSaved<PlayerStore>(stats);
    // The order matters: the attack takes the store made just above, and the melee attack takes
    // the tentacles' root from the attack once that is set up.
    playerAttack.Init(*this, stats, *targetsDetector, *lESAggregator, *store, joystick, _isEnableMeleeAttack);
    playerMeleeAttack.Init(*this, playerAttack.TentaclesRoot(), *lESAggregator, *targetsDetector, playerAttack,
                           stagesSO->MeleeAttackDivider());
    playerSettingsTransition.emplace(*context, Action(this, &PlayerCtrl::StatsComparer_OnGrow), movement,
                                     *modelTransform);
    healthRegeneration.emplace(context->health, stats, HealthRegeneration::RegenerationType::Flat);

    // Runs while `isInited` is still false, which is how the health tells this first setup from
    // later stat changes. Listening starts afterwards, so nothing raised here reaches the
    // handlers.
    StatsComparer_OnStatsChanged();
    Listen();
    // Set last, because it lets `FixedUpdate` use the two optionals filled above.
    isInited = true;
}

void PlayerCtrl::Listen() {
    context->playerLevelCtrl->OnLevelChangedEvent.Add(this, &PlayerCtrl::PlayerLevelCtrl_OnLevelChangedEvent);
    context->playerLevelCtrl->OnExpChangedEvent.Add(this, &PlayerCtrl::PlayerLevelCtrl_OnExpChangedEvent);
    context->statsComparer.OnStatsChanged.Add(this, &PlayerCtrl::StatsComparer_OnStatsChanged);
    context->health.OnHpChanged.Add(this, &PlayerCtrl::Health_OnHpChanged);
    context->health.OnDead.Add(this, &PlayerCtrl::Health_OnDead);
    lESAggregator->AddCodeEventListener<EnemyReward>(this, &PlayerCtrl::OnRecieveEnemyReward);
}

void PlayerCtrl::OnDestroy() {
    // Still empty when the object goes before `Init` has run.
    if (playerSettingsTransition) playerSettingsTransition->Stop();
    Oxa::FrameUpdates::Unsubscribe({this, &PlayerCtrl::OnFixedUpdate});
    // Before the tentacles go, whose last pull would otherwise pay into a scene that is ending.
    if (lESAggregator) lESAggregator->RemoveCodeEventListener<EnemyReward>(this);
    playerAttack.Dispose();
    // Something else may have returned these to their pools already, and they must not go back
    // twice.
    if (arrowToPoint && !arrowToPoint->IsInPool()) arrowToPoint->ReturnToPool();
    if (hpBar && !hpBar->IsInPool()) hpBar->ReturnToPool();
}

void PlayerCtrl::OnFixedUpdate() {
    // Only steering depends on `IsCanMove`. The attacks have a switch of their own, and go on
    // running here.
    if (joystick && IsCanMove) Steer();
    playerAttack.OnFixedUpdate();
    if (_isEnableMeleeAttack) playerMeleeAttack.OnFixedUpdate();
}

void PlayerCtrl::Steer() const {
    const Vec2 direction = joystick->Direction();
    // A centred stick sets no velocity, so the body coasts until drag stops it instead of halting
    // at once. It still turns along the motion that is left.
    if (SquaredLength(direction) >= kZeroLengthSquared) movement.SetVelocity(direction.x, direction.y);
    movement.UpdateRotate(Time::kFixedDelta);
}

void PlayerCtrl::FixedUpdate() {
    if (!isInited) return;
    playerSettingsTransition->Tick(Time::kFixedDelta);
    healthRegeneration->Update();
}

void PlayerCtrl::StatsComparer_OnGrow() {
    // Reads one axis, so the model's scale has to be uniform. At size 2, a radius stat of 3
    // detects up to 6, and a speed stat of 5 moves at 10.
    const float size = modelTransform->LocalScale().x;
    targetsDetector->SetDetectRadius(size * context->statsComparer[StatType::AtkRadius]);
    movement.Speed = size * context->statsComparer[StatType::MoveSpeed];
}

void PlayerCtrl::StatsComparer_OnStatsChanged() {
    StatsComparer_OnGrow();
    context->health.Init(context->statsComparer[StatType::Hp], Tarvenhold::Health::kFull, !isInited);
}

void PlayerCtrl::PlayerLevelCtrl_OnLevelChangedEvent(int) {
    levelUpParticle->Play();
    FloatingTextsManager::SpawnText(VosselFloatingText::LevelUp, "", Position() + kUp * kLevelUpTextHeight,
                                    LossyScale().y);
}

void PlayerCtrl::PlayerLevelCtrl_OnExpChangedEvent(float) {
    // After a level change it is the next stage's load that rescales.
    const int stageIndex = stagesSO->GetStageStateByPLevel(context->playerLevelCtrl->Level()).stageIndex;
    if (stageIndex == lvl && currPlayerState) PlayRescaleAnim(*currPlayerState, true);
}

void PlayerCtrl::PlayRescaleAnim(const PlayerState& playerState, bool playAnim, bool) {
    // Empty before `Init`, when there is nothing to animate. Every rescale passes on the current
    // rage multiplier, so that a stage change or gained experience during a rage keeps the
    // enlarged size.
    if (!playerSettingsTransition) return;
    playerSettingsTransition->Setup(playerState, playerState.transitionCurve, playerState.transitionCurveDuration,
                                    playAnim, 1, rageModeScaleMultiplier);
}

void PlayerCtrl::SetRageMode(bool isActive, float scaleMultiplier) {
    rageModeOn->SetActive(isActive);
    rageModeParticle->SetActive(isActive);
    rageModeOff->SetActive(!isActive);
    isInRageMode = isActive;
    // With a multiplier of 1.5, the rescale below aims at 1.5 times the stage's size, and at the
    // end of the rage at the plain size again. Before the first stage the value is only stored,
    // and that stage's load picks it up.
    rageModeScaleMultiplier = isActive ? scaleMultiplier : 1;
    if (currPlayerState) PlayRescaleAnim(*currPlayerState, true);
}

void PlayerCtrl::Health_OnHpChanged() {
    if (!hpBar) return;
    const Tarvenhold::Health& health = context->health;
    if (health.IsFullHp()) {
        hpBar->SetHpBarActive(false);
    } else {
        hpBar->SetHpBarHpPercent(health.Percent(), health.Max());
    }
}

void PlayerCtrl::Health_OnDead() {
    IsCanMove = false;
    playerAttack.SetCanInitiateAttack(false);
    playerAttack.CancelActiveAttacks();
    // With a delay, `OnDead` goes out while the player is still down. Without one, `Respawn` has
    // already run by then.
    if (const float delay = context->statsComparer[StatType::RespawnDelay]; delay > 0) {
        Oxa::CoroutinesEx::DoWait(this, delay)->ContinueWith({this, &PlayerCtrl::Respawn});
    } else {
        Respawn();
    }
    lESAggregator->Invoke(VosselPlayerEvents::OnDead);
}

void PlayerCtrl::Respawn() {
    IsCanMove = true;
    playerAttack.SetCanInitiateAttack(true);
    // Without this, `TrySetPosition` would return at once and leave the player where it died.
    isAlignedAfterSpawn = false;
    // The view travels from the burst to the spawn point, so that the creature is seen to come back there.
    RequiredService<CameraCtrl>().GlideAfterJump();
    const auto* safety = GetComponent<SafeRespawn>();
    TrySetPosition(safety ? safety->Place(defaultSpawnPos) : defaultSpawnPos, true);
    if (currModel && currPlayerState) {
        const GrowAnimSettings& grow = currModel->GrowAnimSettings();
        modelTransform->SetLocalScale(Vec3(grow.growStartModelScale));
        // The curve runs from 0 to 1, so its duration is 1 and the real time comes in as a rate: a
        // `growDuration` of 0.5 gives 2. It must not be 0. The scale set just before is where the
        // growth starts.
        playerSettingsTransition->Setup(*currPlayerState, grow.growModelCurve01, 1, true, 1 / grow.growDuration, 1);
    }
    context->health.Revive(1);
    lESAggregator->Invoke(Vossel_Player_States::ShowAllMeshes);
}

void PlayerCtrl::TrySetPosition(Vec3 spawnPos, bool ignoreSavedPos) {
    if (isAlignedAfterSpawn) return;
    auto* align = GetComponent<AlignToGroundOnAwake>();
    if (!align) return Log::Error("Component AlignToGroundOnAwake not founded on the player");

    playerLastPositionSave->Init(GetNode());
    const Vec3 saved = playerLastPositionSave->LastSavedPos;
    // A zero vector stands for nothing saved, so a position saved exactly at the origin is not
    // restored either.
    if (ignoreSavedPos || SquaredLength(saved) < kZeroLengthSquared) {
        movement.Warp(spawnPos);
        align->AlighToGround();
    } else {
        // The ground is looked for from the object's own position, so the body is lifted first:
        // saved at height 2, it searches from 52. Finding none, it goes to the spawn point.
        movement.Warp(saved + kUp * kDropHeight);
        Vec3 ground;
        movement.Warp(align->HasGround(ground) ? ground : spawnPos);
    }
    // Reached only when the player was really placed. After the error above, a later call tries
    // again.
    isAlignedAfterSpawn = true;
}

void PlayerCtrl::OnStageLoaded(const Stage& stage, Vec3 spawnPos, int stageIndex, bool) {
    lvl = stageIndex;
    defaultSpawnPos = spawnPos;
    // Points into the stage, and so does the delayed callback below, so the stage has to outlive
    // both.
    const PlayerState* state = currPlayerState = &stage.playerState;
    TrySetPosition(spawnPos, stageIndex == 0);
    PlayRescaleAnim(*state, true);

    OnStartTransition();
    // The longer of the two decides: a body transition of 1 second and a camera transition of 2.5
    // hold back attacks for 2.5.
    const float seconds = std::max(state->transitionCurveDuration, stage.cameraState.transitionCurveDuration);
    Oxa::CoroutinesEx::DoWait(this, seconds)->ContinueWith({this, [this, state] { OnEndTransition(*state); }});
    EquipSkins(*state, false);
}

void PlayerCtrl::OnStartTransition() {
    playerAttack.SetCanInitiateAttack(false);
    lESAggregator->Invoke(VosselPlayerEvents::OnStageTransitionStart);
}

void PlayerCtrl::OnEndTransition(const PlayerState& playerState) {
    // The player may have died during the transition. Attacks then stay barred until `Respawn`
    // allows them.
    playerAttack.SetCanInitiateAttack(IsAlive());
    EquipSkins(playerState, true);
    lESAggregator->Invoke(VosselPlayerEvents::OnStageTransitionEnd);
}

void PlayerCtrl::EquipSkins(const PlayerState& playerState, bool isEndOfTransition) {
    if (!currModel) return;
    if (!isEndOfTransition) currModel->UnequipAll();
    for (const ModelSkin& skin : playerState.skins) {
        // Called at the start and at the end of a transition, this puts on each skin in just one
        // of the two passes. Old skins come off only in the first, so the second adds to what that
        // put on.
        if (skin.isWaitEnd == isEndOfTransition) currModel->EquipSkin(skin.type.value, skin.skinPrefab, skin.isSub);
    }
}

void PlayerCtrl::EquipSkinModel(Handle<IPlayerModelSkin> modelPrefab) {
    // A model of the same class stays as it is, with the skins it wears.
    if (currModel && modelPrefab && currModel->ModelClassType() == modelPrefab->ModelClassType()) return;
    // Comes before the null check, so an empty prefab takes the current model off and leaves the
    // player without one.
    if (currModel) RemoveModel();
    if (!modelPrefab) return Log::Warning("Can't instantiate null model prefab");

    const Handle<Node> parent = modelPrefab->UseAutoRotate() ? movement.RotateTransform() : movement.StaticTransform();
    currModel = Instantiate(modelPrefab->Transform(), parent.Get())->GetComponent<IPlayerModelSkin>();
    if (Oxa::LESAggregator* hub = currModel->LESAggregator()) lESAggregator->AddComponent(hub);
    playerAttack.SetSkinTentaclesRoot(currModel->OverrideTentaclesRoot());
    playerMeleeAttack.AttachTrigger(currModel->MeleeEnemiesTrigger());
    currModel->InitModel();
}

// Needs a current model. Its event hub and tentacle root are detached before the node is
// destroyed, so that neither is left pointing into it.
void PlayerCtrl::RemoveModel() {
    if (Oxa::LESAggregator* hub = currModel->LESAggregator()) lESAggregator->RemoveComponent(hub);
    playerAttack.SetSkinTentaclesRoot(nullptr);
    currModel->Transform().Destroy();
    currModel = nullptr;
}

void PlayerCtrl::OnChaptersTransition() {
    IsCanMove = false;
    // Barring the steering alone would let the body coast on with its last velocity.
    movement.SetVelocity({});
}

void PlayerCtrl::AddExp_Debug(float value) {
    context->playerLevelCtrl->AddExp(value);
}

void PlayerCtrl::LevelUp_Debug() {
    context->playerLevelCtrl->LevelUp();
}

float PlayerCtrl::Health() const {
    // The context is empty until `Init`. `IsAlive` is false until then too, so early damage is
    // ignored.
    return context ? context->health.Curr() : 0;
}

bool PlayerCtrl::IsAlive() const {
    return context && !context->health.IsDead();
}

Vec3 PlayerCtrl::Position() const {
    return GetNode().Position();
}

Vec3 PlayerCtrl::LocalScale() const {
    return GetNode().LocalScale();
}

Vec3 PlayerCtrl::LossyScale() const {
    return modelTransform->WorldScale();
}

void PlayerCtrl::TakeDamage(float amount) {
    if (IsGodMode || !IsAlive()) return;
    // Listeners hear of the hit before the hit points drop. An amount of 0 raises no event.
    if (amount > 0) lESAggregator->Invoke(VosselPlayerEvents::OnDamaged);
    context->health.TakeDamage(amount);
}

void PlayerCtrl::TakeHeal(float amount) {
    // Has no check of its own, so it may only be called after `Init`.
    context->health.TakeHeal(amount);
}

}  // namespace Tarvenhold::Pivot
