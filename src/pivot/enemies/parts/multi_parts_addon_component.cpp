/*
 * Shares a body's reward out among its groups of parts and finds the part that a requester can
 * take next. A group may name others that have to be dead first, so a body opens up layer by
 * layer.
 */
#include "pivot/enemies/parts/multi_parts_addon_component.h"

#include <algorithm>

using namespace engine;

namespace Tarvenhold::Pivot {

bool Group::IsAllPartsDead() const {
    // A group without parts counts as dead, so it does not block the groups that wait for it.
    return std::ranges::none_of(parts, &Part::IsAlive);
}

void GroupsList::Initialize(IMultiplePartsTarget& root, Handle<ActorWorldUI> barPrefab,
                            const EnemyReward& totalReward) {
    DropdownCollection::Initialize();
    for (Group& group : m_items) {
        const EnemyReward share = EnemyRewardEx::Split(
            totalReward, group.rewardSplit, static_cast<int>(group.parts.size()), group.rewardSplit.isGiveStatReward);
        for (Part& part : group.parts) part.Initialize(root, barPrefab, share);
    }
}

bool GroupsList::IsOpenForAttack(const Group& group) {
    return std::ranges::all_of(group.childGroupIDs, [this](int id) {
        Group* child = nullptr;
        return !TryGetItemByID(id, child) || child->IsAllPartsDead();
    });
}

void GroupsList::ResetParts() {
    for (Group& group : m_items) {
        for (Part& part : group.parts) part.ResetState();
    }
}

void MultiPartsAddonComponent::Initialize(IEnemyTarget& owner, float, const EnemyReward& totalReward) {
    if (std::exchange(m_isInited, true)) return;
    ownerTarget = &owner;
    m_groups.Initialize(*this, actorWorldUIPrefab, totalReward);
}

PartData MultiPartsAddonComponent::GetPart(Vec3 requesterWPos, float maxDistance, int maxFocusedTargets) {
    PartData best{.noAliveParts = true};
    float bestDistance = kLargestFloat;
    for (Group& group : m_groups.GetRawList()) {
        if (!m_groups.IsOpenForAttack(group)) {
            // A closed group waits for a living part elsewhere, so the body cannot be free yet.
            best.noAliveParts = false;
            continue;
        }
        for (Part& part : group.parts) {
            if (!part.IsAlive()) continue;
            // Cleared before the checks of reach and holders. With a limit of one tentacle, a part
            // that is already held is passed over but still counts as alive, and the caller can
            // tell "nothing within reach" from "nothing left".
            best.noAliveParts = false;
            const float distance = Length(Flat(part.Position() - requesterWPos));
            if (part.FocusedTentacles() >= maxFocusedTargets || distance > maxDistance || distance >= bestDistance)
                continue;
            best.target = &part;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace Tarvenhold::Pivot
