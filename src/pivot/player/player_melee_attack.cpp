/*
 * Swallows targets that touch the body: they are killed at once, drawn into the mouth over a short
 * time, and paid for on arrival. A physics step first moves new victims from the detectors to
 * enemiesList, then advances that list. Init has to come before AttachTrigger and the first step,
 * as both use what it stores.
 */
#include "pivot/player/player_melee_attack.h"

#include "engine/scene/time.h"
#include "events/local/les_aggregator.h"
#include "model/attack/player_attack.h"
#include "model/attack/player_targets_detector.h"
#include "pivot/player/player_ctrl.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

// Half the largest float, so that even doubled it stays finite.
constexpr float kFatalDamage = kLargestFloat / 2;
constexpr std::size_t kExpectedMouthfuls = 32;

}  // namespace

void PlayerMeleeAttack::Init(ITarget& self, Handle<Node> mouth, Oxa::LESAggregator& hub,
                             PlayerTargetsDetector& rangeDetector, PlayerAttack& attack, float meleeAttackDivider) {
    selfTarget = &self;
    endPointTransform = mouth;
    lESAggregator = &hub;
    targetsDetector = &rangeDetector;
    playerAttack = &attack;
    _meleeAttackDivider = meleeAttackDivider;
    enemiesList.reserve(kExpectedMouthfuls);
}

// The trigger may be empty; then nothing new is swallowed, while targets already on their way
// still arrive.
void PlayerMeleeAttack::AttachTrigger(Handle<PlayerTargetsDetector> meleeEnemiesTrigger) {
    meleeTargetsDetector = meleeEnemiesTrigger;
    if (meleeTargetsDetector) meleeTargetsDetector->Init(lESAggregator->GetNode());
}

void PlayerMeleeAttack::OnFixedUpdate() {
    // The attack check holds back new swallows alone. The animation runs regardless, so nothing
    // stops halfway when attacking is barred.
    if (playerAttack->CanInitiateAttack()) CheckCollides();
    AnimateEnemies(Time::Delta());
}

void PlayerMeleeAttack::CheckCollides() {
    if (!meleeTargetsDetector || !targetsDetector) return;
    for (std::size_t i = 0; i < meleeTargetsDetector->Targets().size();) {
        IEnemyTarget& target = *meleeTargetsDetector->Targets()[i];
        // The index moves on just for targets that stay. After a removal the next target is looked
        // for in the same slot.
        if (!CanSwallow(target)) {
            ++i;
            continue;
        }
        PlayEnemyEat(target);
        meleeTargetsDetector->RemoveTarget(target);
        targetsDetector->RemoveTarget(target);
    }
}

bool PlayerMeleeAttack::CanSwallow(const IEnemyTarget& target) const {
    // The tier has to be strictly lower: a player of tier 3 swallows tier 2 but not another 3. A
    // target that tentacles are focused on is left to them.
    return target.Tier() < selfTarget->Tier() && target.FocusedTentacles() <= 0 && target.IsAlive() &&
           meleeTargetsDetector->IsVisible(target);
}

// Marks the target as held by the body, a mark that ReleaseEnemy takes off again under the same
// id. The life number and start position are read after the kill and the detaching, and that life
// number later tells this victim from a reuse of the same object.
void PlayerMeleeAttack::PlayEnemyEat(IEnemyTarget& target) {
    target.SetPlayerIsFocusedToAttack(IEnemyTarget::kBodyHolderId, true);
    target.TakeDamage(kFatalDamage);
    target.SetParent(nullptr);
    enemiesList.push_back({.enemyTarget = &target,
                           .life = target.Life(),
                           .startDist = Length(Flat(target.Position() - endPointTransform->Position())),
                           .startY = target.Position().y});
}

void PlayerMeleeAttack::AnimateEnemies(float deltaTime) {
    for (std::size_t i = 0; i < enemiesList.size();) {
        EnemyData& entry = enemiesList[i];
        // The time is a share of the whole: a step of 0.02 s at a duration of 0.6 s adds about
        // 0.033, so the way takes some 30 steps.
        entry.t += deltaTime / eatEnemyDuration;
        IEnemyTarget* target = entry.enemyTarget.Get();
        const bool isSameLife = target && target->Life() == entry.life;
        if (isSameLife && entry.t < 1) {
            MoveEnemy(entry);
            ++i;
            continue;
        }
        // The entry goes before the reward is raised, so listeners run when the list no longer
        // holds it. `entry` is dead from here on, which is why the target and the life check were
        // copied to locals.
        enemiesList.erase(enemiesList.begin() + static_cast<std::ptrdiff_t>(i));
        // One that the pool has handed out again is somebody else by now.
        if (isSameLife || (target && target->IsInPool())) ReleaseEnemy(*target);
    }
}

// Distance and direction are taken from the mouth's present place, so the victim follows a moving
// player. From a start distance of 4, a curve value of 0.5 leaves 2 on the ground plane. The
// height runs straight with time: from 0 to a mouth at 3, it is 1.5 halfway.
void PlayerMeleeAttack::MoveEnemy(const EnemyData& entry) const {
    const Vec3 mouth = endPointTransform->Position();
    const Vec3 outwards = Normalized(Flat(entry.enemyTarget->Position() - mouth));
    const Vec3 onGround = Flat(mouth) + outwards * (entry.startDist * eatDistCurve.Evaluate(entry.t));
    entry.enemyTarget->SetPosition(onGround + kUp * Lerp(entry.startY, mouth.y, entry.t));
}

void PlayerMeleeAttack::ReleaseEnemy(IEnemyTarget& target) const {
    target.SetPlayerIsFocusedToAttack(IEnemyTarget::kBodyHolderId, false);
    EnemyReward reward = target.SetIsReleased(true);
    // The divider must not be zero. With a divider of 4, 10 experience becomes 2.5, and this
    // reduced amount is what counts towards EXP_FROM_SKIN.
    reward.exp /= _meleeAttackDivider;
    PlayerCtrl::EXP_FROM_SKIN() += reward.exp;
    // The target hands the same packs out again in its next life.
    reward.currencyPacks = reward.currencyPacks.Clone();
    for (CurrencyPack& pack : reward.currencyPacks) pack.amount /= _meleeAttackDivider;
    lESAggregator->Invoke(reward);
}

}  // namespace Tarvenhold::Pivot
