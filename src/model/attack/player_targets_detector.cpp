/*
 * Turns trigger entries and exits into a list of live targets, which PlayerAttack sorts and walks.
 * The list keeps the order and a set answers membership; both must change together. References
 * whose life has ended are swept out when the list is read, sorted or added to, without an event.
 * Listeners are called only after both containers are up to date.
 */
#include "model/attack/player_targets_detector.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "toolkit/utils/proxy_scene_object.h"

using namespace engine;

namespace Tarvenhold {

void PlayerTargetsDetector::OnCreate() {
    // Takes the detector's own node as the player's root; with autoInit off, Init has to be called
    // with the right one.
    if (autoInit) Init(GetNode());
}

// A deactivated trigger gets no exits, and a new entry for whatever is inside it when it comes back.
void PlayerTargetsDetector::OnDisable() {
    // If only the component was switched off, the object's trigger is still active and no new
    // entries would refill a cleared list.
    if (GetNode().IsActiveInHierarchy()) return;
    targets.clear();
    targetsHash.clear();
}

void PlayerTargetsDetector::Init(Node& playerRoot) {
    if (proxyToPlayerRoot) proxyToPlayerRoot->SetTarget(&playerRoot);
    player = playerRoot.GetComponent<ITarget>();
}

// On the player's root it would otherwise hear every collider of the body, and lose a target that leaves the mouth.
bool PlayerTargetsDetector::ListensThrough(const Collider& own) const {
    return sphereCollider.Get() == &own;
}

void PlayerTargetsDetector::OnTriggerEnter(Collider& other) {
    if (IEnemyTarget* target = other.GetComponent<IEnemyTarget>()) AddTarget(*target);
}

void PlayerTargetsDetector::OnTriggerExit(Collider& other) {
    if (IEnemyTarget* target = other.GetComponent<IEnemyTarget>()) RemoveTarget(*target);
}

void PlayerTargetsDetector::DropEndedLives() {
    const auto ended = [](const TargetRef& target) { return !target; };
    // The set is scanned only when the list lost something, since both hold the same references.
    if (std::erase_if(targets, ended) != 0) std::erase_if(targetsHash, ended);
}

const std::vector<TargetRef>& PlayerTargetsDetector::Targets() {
    DropEndedLives();
    return targets;
}

bool PlayerTargetsDetector::HasTarget(IEnemyTarget* target) const {
    const TargetRef wanted(target);
    return wanted && targetsHash.contains(wanted);
}

void PlayerTargetsDetector::AddTarget(IEnemyTarget& target) {
    // The duplicate test keeps a second entry from notifying the target and the listeners again.
    if (!target.IsAlive() || target.IsInPool() || HasTarget(&target)) return;
    DropEndedLives();
    targets.emplace_back(&target);
    targetsHash.emplace(&target);
    target.OnPlayerTriggered(true, player.Get());
    // Has to precede OnTargetsListChanged: PlayerAttack checks the room for the newcomer here, and
    // would count its size twice if a tentacle already held it.
    OnTargetsIncreased();
    OnTargetsListChanged();
}

void PlayerTargetsDetector::RemoveTarget(IEnemyTarget& target) {
    // An exit for a target that is not listed ends here, without a notice.
    if (std::erase(targets, TargetRef(&target)) == 0) return;
    targetsHash.erase(&target);
    target.OnPlayerTriggered(false, player.Get());
    OnTargetsListChanged();
}

void PlayerTargetsDetector::SortTargetsByDistance() {
    DropEndedLives();
    const Vec3 center = GetNode().Position();
    // Squared lengths give the same order without a square root.
    const auto distance = [&](const TargetRef& target) { return SquaredLength(target->Position() - center); };
    // An insertion sort: stable without allocating, and the list is nearly in order from the last step.
    for (auto next = targets.begin(); next != targets.end(); ++next) {
        // Moves the entry in front of the first one that is strictly farther, so equals keep their
        // order. Squared distances 4, 9, 1 become 1, 4, 9 in the last pass.
        std::rotate(std::ranges::upper_bound(targets.begin(), next, distance(*next), {}, distance), next, next + 1);
    }
}

bool PlayerTargetsDetector::IsVisible(const ITarget& target) const {
    // The offset grows with the scale: at a height scale of 2, an offset of 0.5 lifts the start by
    // 1 unit.
    const Vec3 from = GetNode().Position() + kUp * (rayFromUpOffset * GetNode().WorldScale().y);
    const Vec3 to = target.Position() + kUp * (rayToUpOffset * target.LossyScale().y);
    // The ray ends at the target's point, so an obstacle behind it does not hide it.
    return !Physics::Raycast(from, to - from, Distance(from, to), obstaclesMask);
}

float PlayerTargetsDetector::Radius() const {
    return sphereCollider->Radius();
}

void PlayerTargetsDetector::SetDetectRadius(float radius) {
    sphereCollider->SetRadius(radius);
    UpdateVisual();
}

void PlayerTargetsDetector::UpdateVisual() {
    if (!visualTransform) return;
    // A radius of 4 with the default factor gives a scale of 0.781.
    const Vec3 scale(Radius() * scaleMult);
    visualTransform->SetLocalScale(scale);
    if (fx) fx->SetLocalScale(scale);
}

void PlayerTargetsDetector::SetVisualActive(bool isActive) {
    if (visualTransform && visualSpite) visualSpite->SetActive(isActive);
}

}  // namespace Tarvenhold
