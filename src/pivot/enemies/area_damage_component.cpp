/*
 * Lists the targets inside a trigger and hurts them when a timer allows. Entries and exits edit
 * the list; LateUpdate drops the targets that are gone and, once nextDamageTime has come, hits the
 * rest. Enabling empties the list and sets that time by the wake-up delay, and each round of hits
 * sets it by the damage delay.
 */
#include "pivot/enemies/area_damage_component.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "pivot/player/vossel_player_target.h"
#include "toolkit/utils/proxy_scene_object.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

ITarget* TargetOf(const Collider& collider) {
    ITarget* target = nullptr;
    Oxa::SceneObjectEx::TryGetComponentWithProxy<ITarget>(collider, target);
    return target;
}

}  // namespace

void AreaDamageComponent::OnEnable() {
    ClearAllTargets();
    SetWakeUpAttackCD();
}

void AreaDamageComponent::SetWakeUpAttackCD() {
    nextDamageTime = Time::Now() + onEnableDamageDelay;
}

void AreaDamageComponent::SetAttackCD() {
    nextDamageTime = Time::Now() + damageDelay;
}

bool AreaDamageComponent::CanEmitDamage() const {
    return !targets.empty() && nextDamageTime <= Time::Now();
}

void AreaDamageComponent::OnTriggerEnter(Collider& other) {
    if (ITarget* target = TargetOf(other); target && Hurts(*target)) OnTargetEnter(*target);
}

void AreaDamageComponent::OnTriggerExit(Collider& other) {
    // The target type is not checked here, as removing an unlisted target does nothing.
    if (ITarget* target = TargetOf(other)) OnTargetExit(*target);
}

bool AreaDamageComponent::Hurts(const ITarget& target) const {
    const bool isPlayer = dynamic_cast<const IVosselPlayerTarget*>(&target) != nullptr;
    // Enemy accepts each target that is not the player's, even one that is no IEnemyTarget.
    return targetType == TargetType::All || isPlayer == (targetType == TargetType::Player);
}

void AreaDamageComponent::OnTargetEnter(ITarget& target) {
    auto* enemy = dynamic_cast<IEnemyTarget*>(&target);
    const Visitor visitor{&target, enemy, enemy != nullptr};
    if (std::ranges::find(targets, visitor) == targets.end()) targets.push_back(visitor);
}

void AreaDamageComponent::OnTargetExit(ITarget& target) {
    std::erase_if(targets, [&](const Visitor& visitor) { return visitor.target == &target; });
}

void AreaDamageComponent::LateUpdate() {
    std::erase_if(targets, [](const Visitor& visitor) { return visitor.IsGone(); });
    if (CanEmitDamage()) EmitDamage();
}

void AreaDamageComponent::EmitDamage() {
    SetAttackCD();
    // The copy keeps the loop valid when a hit edits the list, and each victim is tested again
    // because an earlier hit may have ended it.
    victims = targets;
    for (const Visitor& victim : victims) {
        if (!victim.IsGone()) victim.target->TakeDamage(damageAmount);
    }
    // A target that stays inside is not listed again until it enters anew, which limits it to one
    // hit.
    if (emitDamageType == EmitDamageType::OnEnter) ClearAllTargets();
    // Overrides the delay set above; SetWakeUpAttackCD brings back a time that can be reached.
    if (emitDamageType == EmitDamageType::OneTime) nextDamageTime = kLargestFloat;
}

}  // namespace Tarvenhold::Pivot
