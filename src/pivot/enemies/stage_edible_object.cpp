/*
 * Runs an edible's life from one stay in the pool to the next. OnCreated sets up what lasts across
 * lives, and OnInit resets what belongs to a single one. While the edible is visible, OnUpdate
 * looks for a chance to attack and then drives the state machine. Death and payment are separate
 * steps: TakeDamage may kill, but the reward is handed over by SetIsReleased, which also sends the
 * eaten edible back to its pool and tells the spawner.
 */
#include "pivot/enemies/stage_edible_object.h"

#include "engine/animation/spring_bones.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "events/event_aggregator.h"
#include "events/local/les_aggregator.h"
#include "framework/managers/sound_manager.h"
#include "model/world/visible_control.h"
#include "pivot/enemies/enemy_states.h"
#include "pivot/enemies/parts/multi_parts_addon_component.h"
#include "pivot/enemies/spawn_quest.h"
#include "pivot/level/guid_component.h"
#include "pivot/player/player_ctrl.h"
#include "pivot/spawn/spawn_task.h"
#include "pivot/vossel_updates.h"
#include "toolkit/frame_updates.h"
#include "toolkit/services_storage.h"
#include "toolkit/utils/objects_utils.h"
#include "toolkit/utils/transform_control.h"
#include "toolkit/utils/transform_ex.h"

using namespace engine;

namespace Tarvenhold::Pivot {

using namespace EnemyStates;

namespace {

/// A tier's multiplier raises the reward by this share of itself, within these limits.
constexpr float kRewardShareOfTier = 0.7F;
constexpr float kLargestRewardFactor = 100;
constexpr float kFullHeal = 2147483648.0F;
// Room reserved ahead, not a limit on the number of holders.
constexpr std::size_t kExpectedHolders = 16;
constexpr float kShadowRayHeight = 1000;
constexpr float kShadowRayLength = 10000;

}  // namespace

void StageEdibleObject::OnCreated() {
    Oxa::ObjectsUtils::ClearAndCollectObjects<SpringBones>(GetNode(), bonesList);
    for (const Handle<SpringBones>& bones : bonesList) bones->Init();

    // Key items are recorded under this id, and the planner asks for them by the template's.
    reward.SetSpawnerID(PrefabID());
    // Has to be found before RootReward is called, which splits the reward only when there is an
    // add-on.
    m_multiPartsAddon = GetComponent<MultiPartsAddonComponent>();
    m_actualRootReward = RootReward();

    // With automatic recalculation off, the stats are worked out once, after the layer is in.
    statsComparer.AutoRecalculate = false;
    statsComparer.AddLayer(statsLayer);
    statsComparer.Recalculate();
    health.OnHpChanged.Add(this, &StageEdibleObject::Health_OnHpChanged);
    focusedTentaclesHash.reserve(kExpectedHolders);

    modelTransform->CollectComponents<Collider>(modelColliders);
    if (visibleControl) visibleControl->OnVisibleChange.Add(this, &StageEdibleObject::SetUpdatesActive);
    movement.Init(GetNode(), statsComparer);
    if (m_multiPartsAddon) m_multiPartsAddon->Initialize(*this, InitialHp(), reward);
    CreateBehaviour();

    if (fxAnchor) fxAnchorLossyScale = fxAnchor->WorldScale();
    if (IsLog) isContainsStatReward = !reward.statToAddPUpgradeLevel.empty();
}

void StageEdibleObject::CreateBehaviour() {
    myContext.lESAggregator = lESAggregator;
    // The mode and useAttack are copied into the context, so a later change to these fields does
    // not reach the states by itself.
    myContext.EnemyBehaviorMode = CurrentBehaviorMode;
    myContext.useAttack = useAttack;

    stateMachine.SetAutoCreateStates(false);
    stateMachine.AddState<IdleState>();
    stateMachine.AddState<WaitState>();
    stateMachine.AddState<NextMoveSelectorState>();
    stateMachine.AddState<RandomlyMoveInsideCircleState>();
    stateMachine.AddState<RunAwayFromPlayerState>();
    stateMachine.AddState<ReturnToSpawnState>();
    // The two hunting states exist only for attackers, and automatic creation is off. Any new jump
    // to them has to stay behind useAttack, as the one in CheckAttack does.
    if (!useAttack) return;
    stateMachine.AddState<AttackTargetState>();
    stateMachine.AddState<MoveToTargetState>();
}

void StageEdibleObject::OnInit() {
    SetSolid(true);
    SetIsPlayerInRange(false);
    isEaten = _isCaptured = false;
    focusedTentaclesHash.clear();

    // The reward is scaled in place, so this may happen in the first life only. A factor of 1.4
    // applied again in the second would already make 1.96.
    if (!_isInitialized) ScaleReward();
    // Last life's extra items have to go before the root reward is taken from the list.
    DropAssignedKeyItems();
    reward.level = Tier().level;
    m_actualRootReward = RootReward();

    health.Init(statsComparer[StatType::Hp]);
    healthRegeneration.emplace(health, statsComparer, HealthRegeneration::RegenerationType::Percentage);

    // Wandering and returning home are measured from here, so the edible has to be in place before
    // this runs.
    myContext.spawnedAtPoint = Position();
    myContext.playerTarget = Oxa::ServicesStorage::GetService<PlayerCtrl>();
    RestoreFxAnchorScale();
    // Comes after the context is filled, because the selector and the state it picks read the
    // player and the spawn point as they are entered.
    if (useMovement) stateMachine.GotoState<NextMoveSelectorState>();
    if (auto* quest = GetComponent<ISpawnQuest>()) quest->Initialize();
    _isInitialized = true;
}

void StageEdibleObject::InitBySpawner(ReturnCallback callback) {
    onReturnToPoolCallback = std::move(callback);
    AlignShadowToGround();
    RefreshBones();
}

void StageEdibleObject::ScaleReward() {
    // A multiplier of 1 gives 0.7, which is raised to 1 and leaves the reward alone; 2 gives 1.4,
    // and 200 gives 140, which is cut to 100.
    const float factor = Clamp(Tier().statsMultiplier * kRewardShareOfTier, 1, kLargestRewardFactor);
    for (CurrencyPack& pack : reward.currencyPacks) pack.amount *= factor;
    reward.exp *= factor;
}

EnemyReward StageEdibleObject::RootReward() const {
    return m_multiPartsAddon ? EnemyRewardEx::Split(reward, rewardSplit, 1, rewardSplit.isGiveStatReward) : reward;
}

void StageEdibleObject::AddKeyItem(KeyItem item) {
    reward.keyItems.push_back(item);
    ++assignedKeyItems;
}

// Not at the return to the pool: the eater takes the items only after that.
void StageEdibleObject::DropAssignedKeyItems() {
    const std::size_t assigned = std::exchange(assignedKeyItems, 0);
    if (assigned == 0) return;
    const SharedList<KeyItem> items = reward.keyItems.Clone();
    reward.keyItems.clear();
    // Assigned items were added at the end, so the front of the list is kept: of five items with
    // two assigned, the first three stay. Adding on the left side avoids an unsigned subtraction
    // that could wrap below zero.
    for (std::size_t i = 0; i + assigned < items.size(); ++i) reward.keyItems.push_back(items[i]);
}

void StageEdibleObject::SetUpdatesActive(bool visible) {
    visible ? bar.Take(actorWorldUIPrefab, hpBarPivot, m_actualRootReward) : bar.Return();
    RefreshBones();
    // The bar and the bones follow visibility for every edible, but only a moving one needs the
    // tick. Out of sight it therefore neither thinks nor moves.
    if (!useMovement) return;
    const Action tick(this, &StageEdibleObject::OnUpdate);
    if (visible) {
        Oxa::FrameUpdates::Subscribe(Oxa::UpdateType::FixedUpdate, VosselUpdates::AIMove, tick);
    } else {
        Oxa::FrameUpdates::Unsubscribe(tick);
    }
}

void StageEdibleObject::OnUpdate() {
    // SetParent hangs a captured edible on its carrier, and its own steering must not pull against
    // that.
    if (!IsAlive() || GetNode().Parent()) return;
    if (useAttack && CurrentBehaviorMode == EnemyBehaviorMode::Base) CheckAttack();
    stateMachine.DoUpdate();
}

void StageEdibleObject::CheckAttack() {
    // Both states watch the distances themselves. Entering them again in each step would restart
    // them and repeat their events.
    if (stateMachine.IsCurrentState<AttackTargetState>() || stateMachine.IsCurrentState<MoveToTargetState>()) return;
    if (myContext.IsTargetInAttackRange()) {
        // MoveToTargetState raises this on entry, but a player who is already within attack range
        // skips the chase, so it is raised here.
        lESAggregator->Invoke(VosselEnemyEvents::OnTargetDetect);
        stateMachine.GotoState<AttackTargetState>();
    } else if (myContext.IsTargetInDetectRange()) {
        stateMachine.GotoState<MoveToTargetState>();
    }
}

float StageEdibleObject::HuntingReach() const {
    // Repeats the conditions under which OnUpdate calls CheckAttack, so the two have to change
    // together.
    const bool hunts = useAttack && CurrentBehaviorMode == EnemyBehaviorMode::Base && IsAlive() && !GetNode().Parent();
    return hunts ? myContext.TargetDetectVisibleDist() : 0;
}

void StageEdibleObject::FixedUpdate() {
    // There is nothing to update before the first OnInit, and a captured edible does not
    // regenerate.
    if (healthRegeneration && !_isCaptured) healthRegeneration->Update();
}

void StageEdibleObject::TakeDamage(float amount) {
    // Further hits on a dead edible stop here, so OnDead does not run again for them.
    if (!IsAlive()) return;
    health.TakeDamage(amount);
    bar.SetGauge(health.Percent(), 1);
    if (!IsAlive()) OnDead();
}

void StageEdibleObject::RestoreHealth() {
    health.TakeHeal(kFullHeal);
}

void StageEdibleObject::Health_OnHpChanged() {
    health.IsFullHp() ? bar.SetGaugeActive(false) : bar.SetGauge(health.Percent(), health.Max());
}

void StageEdibleObject::OnDead() {
    SetIsPlayerInRange(false);
    // Leaving AttackTargetState this way runs its Exit, which ends a continuous attack along with
    // its attacker.
    stateMachine.GotoState<IdleState>();
    CorvelFramework::SoundManager::Instance()->PlaySound(onDeadSoundKey);
    if (rageTrigger) Oxa::EventAggregator::Invoke(SpecialEnemyDefeatedEvent{});
    OnDeadEvent();
}

void StageEdibleObject::SetIsCaptured() {
    _isCaptured = true;
    bar.SetGaugeActive(true);
    bar.SetGauge(health.Percent(), 1);
    lESAggregator->Invoke(EdibleCue::OnHooked);
}

// Pays only for an edible that was eaten, and once in a life. One let go alive simply lives on,
// and one that died without being eaten goes back to the pool and yields nothing.
EnemyReward StageEdibleObject::SetIsReleased(bool isEated) {
    _isCaptured = false;
    if (isEaten) return {};
    if (!isEated) {
        if (!IsAlive() && !IsInPool()) OnReturnToPool();
        return {};
    }
    // Set before the events and the return, so that a release arriving during them finds the
    // reward already claimed.
    isEaten = true;
    RestoreFxAnchorScale();
    lESAggregator->Invoke(VosselEnemyEvents::OnDead);
    Oxa::EventAggregator::Invoke(OnEnemyEated(this));
    OnReturnToPool();
    return m_actualRootReward;
}

void StageEdibleObject::OnReturnToPool() {
    ResetPartsState();
    bar.Return();
    ReleaseSelf();
    NotifySpawner();
    if (!canRespawn) return;
    // Asked for last, when the spawner has already been told that this one is gone.
    Oxa::EventAggregator::Invoke(
        SpawnTask{.prefabID = PrefabID(), .spawnCount = 1, .allowDistribute = AllowDistribute()});
}

// A despawn comes only through here, and its next life has to start whole.
void StageEdibleObject::OnDeactivated() {
    ResetPartsState();
    bar.Return();
    NotifySpawner();
}

void StageEdibleObject::NotifySpawner() {
    // The callback is taken out before it is called, so a second pass through here does not report
    // the same life again.
    std::exchange(onReturnToPoolCallback, nullptr)(*this);
}

void StageEdibleObject::SetPlayerIsFocusedToAttack(int id, bool isFocused) {
    isFocused ? focusedTentaclesHash.insert(id) : focusedTentaclesHash.erase(id);
}

void StageEdibleObject::OnPlayerTriggered(bool isEnter, ITarget* player) {
    // Comes first because the selector entered below reads this flag to decide whether to flee.
    SetIsPlayerInRange(isEnter);
    if (!isEnter) return;
    // Tier 5 against a player of tier 3 shows the lock, equal tiers do not. SetIsPlayerInRange
    // removes it when the player leaves.
    if (player && Tier() > player->Tier()) bar.SetLocked(true);
    // Makes a peaceful edible react at once instead of finishing its walk or pause. Attackers are
    // switched by CheckAttack.
    if (!useAttack) stateMachine.GotoState<NextMoveSelectorState>();
}

void StageEdibleObject::SetIsPlayerInRange(bool inRange) {
    _isPlayerInRange = inRange;
    if (!inRange) bar.SetLocked(false);
}

PartData StageEdibleObject::GetPart(Vec3 requesterWPos, float maxDistance, int maxFocusedTargets) {
    if (!m_multiPartsAddon) return {this, true};
    const PartData part = m_multiPartsAddon->GetPart(requesterWPos, maxDistance, maxFocusedTargets);
    // With all parts dead the body itself becomes the target. While some live but none can be
    // taken, the empty target is passed on, and the body stays out of reach.
    return !part.target && part.noAliveParts ? PartData{this, true} : part;
}

void StageEdibleObject::ResetPartsState() {
    if (m_multiPartsAddon) m_multiPartsAddon->ResetPartsState();
}

void StageEdibleObject::SetParent(Node* parent) {
    // A kinematic body without colliders follows its carrier without physics pushing back. OnInit
    // makes it solid again for the next life.
    SetSolid(false);
    GetNode().SetParent(parent);
}

void StageEdibleObject::SetSolid(bool solid) {
    rb->SetKinematic(!solid);
    for (const Handle<Collider>& collider : modelColliders) collider->SetEnabled(solid);
}

void StageEdibleObject::RestoreFxAnchorScale() const {
    // SetScale may have resized the whole edible, so the anchor is put back to the world scale it
    // had at creation.
    if (fxAnchor) Oxa::TransformEx::SetWorldScale(*fxAnchor, fxAnchorLossyScale);
}

void StageEdibleObject::RefreshBones() const {
    if (bonesList.empty()) return;
    // Spring bones are switched off only for an edible below the tier of a living player. Without
    // such a player they stay on.
    const bool isOutranked = myContext.HasPlayerReference() && ObjectTier::IsComparable() && myContext.IsLowTier();
    for (const Handle<SpringBones>& bones : bonesList) {
        if (bones) bones->SetEnabled(!isOutranked);
    }
}

void StageEdibleObject::AlignShadowToGround() const {
    if (!shadowTransformControl) return;
    const auto hit =
        Physics::Raycast(Flat(Position()) + kUp * kShadowRayHeight, kDown, kShadowRayLength, groundLayerMask);
    shadowTransformControl->SetYPos(hit ? hit->point.y : 0);
}

const std::string& StageEdibleObject::PrefabGUID() const {
    return GUIDComponent->PrefabGUID();
}

bool StageEdibleObject::HasMultiPartsAddon() const {
    // Looks the component up instead of using the stored handle, so the answer does not depend on
    // OnCreated having run.
    return GetComponent<MultiPartsAddonComponent>() != nullptr;
}

std::optional<StatsLayer::StatData> StageEdibleObject::FirstStatReward() const {
    if (reward.statToAddPUpgradeLevel.empty()) return std::nullopt;
    return reward.statToAddPUpgradeLevel[0];
}

Vec3 StageEdibleObject::Position() const {
    return GetNode().Position();
}

Vec3 StageEdibleObject::LocalScale() const {
    return GetNode().LocalScale();
}

Vec3 StageEdibleObject::LossyScale() const {
    return GetNode().WorldScale();
}

Vec3 StageEdibleObject::HookablePosition() const {
    return hookablePoint->Position();
}

void StageEdibleObject::SetPosition(Vec3 position) {
    GetNode().SetPosition(position);
}

void StageEdibleObject::SetScale(Vec3 scale) {
    GetNode().SetLocalScale(scale);
}

}  // namespace Tarvenhold::Pivot
