/*
 * Keeps a list of pooled tentacles as long as the stats ask for and sends the free ones at targets
 * the detector reports. Changed stats lengthen the list; a changed target list triggers an
 * assignment at once, while a tentacle that becomes ready only sets a flag that OnFixedUpdate acts
 * on. An assignment takes targets from nearest to farthest, filters them by part, room, tier and
 * sight, then ranks the tentacles anew for each. Ranking reorders the shared list, so positions in
 * it are not lasting identities. Init has to come before the fixed steps.
 */
#include "model/attack/player_attack.h"

#include <algorithm>

#include "engine/ui/joystick.h"
#include "events/local/les_aggregator.h"
#include "model/attack/player_targets_detector.h"
#include "model/attack/player_tentacle.h"
#include "model/attack/tentacle_data.h"
#include "model/economy/player_store.h"
#include "model/stats/stats_comparer.h"
#include "model/targets/target_parts.h"
#include "toolkit/utils/array_utils.h"

using namespace engine;

namespace Tarvenhold {
namespace {

// Only a reserve, not a limit: the list may grow to kMostTentacles.
constexpr std::size_t kExpectedTentacles = 16;
/// The ranking key of a tentacle that cannot be sent.
constexpr float kNotFree = kLargestFloat;
// Far more than any play earns. Only damaged stats ask for more, and building each would stall the game.
constexpr int kMostTentacles = 64;

}  // namespace

void PlayerAttack::Init(ITarget& self, StatsComparer& stats, PlayerTargetsDetector& detector, Oxa::LESAggregator& hub,
                        PlayerStore& store, Handle<ui::Joystick> joystick, bool isEnableMeleeAttack) {
    selfTarget = &self;
    statsComparer = &stats;
    targetsDetector = &detector;
    lESAggregator = &hub;
    playerStore = &store;
    pInput = joystick;
    _isEnableMeleeAttack = isEnableMeleeAttack;
    reqSetTargets = false;
    tentacles.reserve(kExpectedTentacles);
    tempEnemiesHash.reserve(kExpectedTentacles);

    // Needs the pointers stored above: it returns early without the stats, and CreateTentacle
    // dereferences the detector and the aggregator.
    OnTentaclesChanged();
    if (!tentacles.empty()) tentacles.front()->InitMain();

    stats.OnStatsChanged.Add(this, &PlayerAttack::OnTentaclesChanged);
    detector.OnTargetsListChanged.Add(this, &PlayerAttack::UpdateSetTargets);
    detector.OnTargetsIncreased.Add(this, &PlayerAttack::TargetsDetector_OnTargetsIncreased);
    detector.SetVisualActive(false);
}

void PlayerAttack::Dispose() {
    // First, because the reward of a last pull may raise the tentacle count.
    if (statsComparer) statsComparer->OnStatsChanged.Remove(this, &PlayerAttack::OnTentaclesChanged);
    ReturnTentacles();
}

void PlayerAttack::OnFixedUpdate() {
    // By index: a step may sort the list, and its reward may lengthen it.
    for (std::size_t i = 0; i < tentacles.size(); ++i) tentacles[i]->FixedStep();
    // Runs after the steps, so a tentacle that became ready in this one can be sent again without
    // waiting for the next.
    if (reqSetTargets) UpdateSetTargets();
}

bool PlayerAttack::CanInitiateAttack() const {
    return !pInput || (pInput->IsActive() && _canInitiateAttack);
}

void PlayerAttack::SetCanInitiateAttack(bool can) {
    // Only the change from closed to open asks for an assignment, which then happens in the next
    // fixed step.
    if (can && !_canInitiateAttack) reqSetTargets = true;
    _canInitiateAttack = can;
}

void PlayerAttack::CancelActiveAttacks() {
    for (std::size_t i = 0; i < tentacles.size(); ++i) tentacles[i]->TryCancelAttack();
}

// The carrier must still hold its target here; with a null one, every other tentacle without a
// target would match.
void PlayerAttack::LeaveTargetTo(const PlayerTentacle& carrier) {
    for (std::size_t i = 0; i < tentacles.size(); ++i) {
        PlayerTentacle& other = *tentacles[i];
        if (&other != &carrier && other.Target() == carrier.Target()) other.ReelInEmpty();
    }
}

int PlayerAttack::AvailableTentaclesCount() const {
    const int count = static_cast<int>(tentacles.size());
    // The list never shrinks when the stat falls, so the stat limits it here. The result can be
    // negative if the stat is.
    return statsComparer ? std::min(ToInt((*statsComparer)[StatType::TentaclesCount]), count) : count;
}

void PlayerAttack::OnTentaclesChanged() {
    if (!tentaclePrefab || !statsComparer) return;
    const int wanted = std::min(CeilToInt((*statsComparer)[StatType::TentaclesCount]), kMostTentacles);
    // Fewer wanted than present changes nothing; AvailableTentaclesCount holds the surplus back.
    if (wanted <= std::ssize(tentacles)) return;
    while (std::ssize(tentacles) < wanted) CreateTentacle();
    // Both follow from the new length, so the older tentacles have to be updated too.
    RecalculateTentacleAngle();
    UpdateViewTentacles();
}

void PlayerAttack::CreateTentacle() {
    const Handle<PlayerTentacle> tentacle =
        Oxa::ItemsPool<PlayerTentacle>::Instance().GetItem(tentaclePrefab, tentaclesRoot, false);
    // Replaces whatever local pose the pooled item had, keeping the prefab's own scale.
    tentacle->GetNode().SetLocalPose({.scale = tentaclePrefab->GetNode().LocalScale()});
    tentacle->Init(*tentaclesRoot, *targetsDetector, *statsComparer, *lESAggregator,
                   {this, &PlayerAttack::SetAnyTentacleReadyToUse});
    tentacle->InitAttack(*this);
    // The list is also empty after a change of skin, so the first replacement becomes the main one
    // again.
    if (tentacles.empty()) tentacle->InitMain();
    tentacles.push_back(tentacle);
}

void PlayerAttack::ReturnTentacles() {
    // Taken out first: a return may end a pull, whose reward comes back here.
    for (const Handle<PlayerTentacle>& tentacle : std::exchange(tentacles, {})) {
        // Skips one that is gone or now serves another attack, which must not lose it.
        if (tentacle && tentacle->Attack() == this) tentacle->ReturnToPool();
    }
}

void PlayerAttack::RecalculateTentacleAngle() {
    // Going from three tentacles to four narrows the step from 120 to 90 degrees. The list is
    // never empty here, as the caller has just added to it.
    const float step = 360 / static_cast<float>(tentacles.size());
    for (std::size_t i = 0; i < tentacles.size(); ++i) tentacles[i]->SetRotateAngle(step * static_cast<float>(i));
}

void PlayerAttack::SetTentacleSkin(Handle<PlayerTentacle> skinPrefab) {
    if (tentaclePrefab && skinPrefab && tentaclePrefab->PrefabID() == skinPrefab->PrefabID()) return;
    // Set before the return, because the reward of an ended pull may raise the count and build
    // tentacles at once; they must already have the new skin. A null skin leaves the player
    // without tentacles until another is set.
    tentaclePrefab = skinPrefab;
    ReturnTentacles();
    OnTentaclesChanged();
}

void PlayerAttack::SetSkinTentaclesRoot(Handle<Node> root) {
    tentaclesRoot->SetPosition((root ? root : originalTentaclesRoot)->Position());
}

void PlayerAttack::SetViewTentacles(std::vector<Handle<TentacleData>> tentaclesList) {
    viewTentaclesList = std::move(tentaclesList);
    UpdateViewTentacles();
}

// Pairs by list position. With three tentacles and two views the third gets null; with two
// tentacles and three views the third view is switched off.
void PlayerAttack::UpdateViewTentacles() {
    for (std::size_t i = 0; i < tentacles.size(); ++i) {
        if (tentacles[i]) tentacles[i]->SetViewData(i < viewTentaclesList.size() ? viewTentaclesList[i] : nullptr);
    }
    for (std::size_t i = 0; i < viewTentaclesList.size(); ++i) {
        if (viewTentaclesList[i]) viewTentaclesList[i]->SetActive(i < tentacles.size());
    }
}

void PlayerAttack::UpdateSetTargets() {
    if (tentacles.empty() || !CanInitiateAttack()) return;
    targetsDetector->SortTargetsByDistance();
    const int maxHolders = ToInt((*statsComparer)[StatType::MaxTentaclesPerTarget]);

    const std::vector<TargetRef>& targets = targetsDetector->Targets();
    // Stops as soon as no tentacle is free. The size and the entry are read anew each time, since
    // sending a tentacle may change the list or end a target's life.
    for (std::size_t i = 0; i < targets.size() && HasFreeTentacle(); ++i) {
        IEnemyTarget* target = targets[i] ? AttackablePartOf(*targets[i], maxHolders) : nullptr;
        if (!target || !CanHook(*target)) continue;
        // Repeated for each target, because the distances differ and tentacles sent at the
        // previous one are no longer free.
        RankTentacles(target->Position());
        AssignTentacles(*target, maxHolders);
    }
    UpdateRadiusVisualActive();
}

bool PlayerAttack::HasFreeTentacle() const {
    // The lower bound matters: a negative count would become a huge span length. The upper one is
    // already kept by AvailableTentaclesCount.
    const auto available = std::span(tentacles).first(std::max(AvailableTentaclesCount(), 0));
    return std::ranges::any_of(available, [](const auto& tentacle) { return tentacle->IsReadyToUse(); });
}

IEnemyTarget* PlayerAttack::AttackablePartOf(IEnemyTarget& target, int maxHolders) const {
    auto* whole = dynamic_cast<IMultiplePartsTarget*>(&target);
    if (!whole) return &target;
    const PartData part = whole->GetPart(selfTarget->Position(), targetsDetector->WorldRadius(), maxHolders);
    if (part.target) return part.target;
    // Living parts shield the whole: while some remain but none is on offer, the target is
    // skipped. Once none is alive, the whole can be hooked.
    return part.noAliveParts ? &target : nullptr;
}

bool PlayerAttack::CanHook(const IEnemyTarget& target) const {
    if (!target.IsAlive() || !IsEnoughCapacity(target.SizeInStore())) return false;
    // An edition without stages has no tiers.
    if (ObjectTier::IsComparable() && target.Tier() != selfTarget->Tier()) return false;
    // The ray cast comes last, so it is spent only on targets that pass the cheaper tests.
    return targetsDetector->IsVisible(target);
}

void PlayerAttack::RankTentacles(Vec3 targetPosition) {
    const int available = AvailableTentaclesCount();
    for (int i = 0; i < std::ssize(tentacles); ++i) {
        PlayerTentacle& tentacle = *tentacles[i];
        // Busy tentacles and those beyond the permitted count get the same largest key and sort
        // behind the free ones.
        const bool isFree = i < available && tentacle.IsReadyToUse();
        tentacle.sqrtMagnitudeToTargetHash = isFree ? SquaredLength(tentacle.Position() - targetPosition) : kNotFree;
    }
    Oxa::ArrayUtils::OrderBy(tentacles, &PlayerAttack::SortTentaclesByDist);
}

float PlayerAttack::SortTentaclesByDist(const Handle<PlayerTentacle>& tentacle) {
    return tentacle->sqrtMagnitudeToTargetHash;
}

void PlayerAttack::AssignTentacles(IEnemyTarget& target, int maxHolders) {
    // The holder count is read again before each tentacle, so those sent in earlier steps use up
    // places too.
    for (std::size_t i = 0; i < tentacles.size() && target.FocusedTentacles() < maxHolders; ++i) {
        PlayerTentacle& tentacle = *tentacles[i];
        if (tentacle.sqrtMagnitudeToTargetHash != kNotFree) SetTentacleTarget(tentacle, target);
    }
}

void PlayerAttack::SetTentacleTarget(PlayerTentacle& tentacle, IEnemyTarget& target) {
    tentacle.SetTarget(target);
}

void PlayerAttack::UpdateRadiusVisualActive() {
    // Counts tentacles beyond the permitted number as well, so the radius stays visible until the
    // last one is back.
    const auto isOut = [](const Handle<PlayerTentacle>& tentacle) { return !tentacle->IsReadyToUse(); };
    targetsDetector->SetVisualActive(std::ranges::any_of(tentacles, isOut));
}

bool PlayerAttack::IsEnoughCapacity(float size) const {
    if (!playerStore->CanStore(size)) return false;
    float held = 0;
    tempEnemiesHash.clear();
    for (const Handle<PlayerTentacle>& tentacle : tentacles) {
        const IEnemyTarget* target = tentacle->Target();
        // A target held by several tentacles is counted once. With a maximum of 10, 4 stored and
        // two tentacles on one target of size 3, a further 3 just fits: 4 + 3 + 3 = 10.
        if (target && tempEnemiesHash.insert(target)) held += target->SizeInStore();
    }
    return playerStore->MaxStoreSize() >= playerStore->CurrStoreSize() + held + size;
}

void PlayerAttack::TargetsDetector_OnTargetsIncreased() {
    const std::vector<TargetRef>& targets = targetsDetector->Targets();
    // Reports only when the list has just grown to one, so a crowd of arrivals does not repeat the
    // notice.
    if (targets.size() == 1 && !IsEnoughCapacity(targets.front()->SizeInStore())) playerStore->InvokeNoSpaceEvent();
}

}  // namespace Tarvenhold
