#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "pivot/enemies/parts/part.h"
#include "toolkit/utils/dropdown_collection.h"

namespace Tarvenhold::Pivot {

/// Parts that share a piece of the body's reward equally.
struct Group final : Oxa::DropdownItem {
    bool IsAllPartsDead() const;

    RewardSplit rewardSplit;
    std::vector<Part> parts;
    /// The groups that have to be eaten first.
    std::vector<int> childGroupIDs;
    ENGINE_FIELDS(Group, rewardSplit, parts, childGroupIDs)
};

class GroupsList final : public Oxa::DropdownCollection<Group> {
public:
    void Initialize(IMultiplePartsTarget& root, engine::Handle<ActorWorldUI> barPrefab, const EnemyReward& totalReward);
    /// An id that names no group blocks nothing.
    bool IsOpenForAttack(const Group& group);
    void ResetParts();
};

/// Makes the edible on its object a body of parts, all of which have to be eaten before the body can be.
class MultiPartsAddonComponent final : public engine::Component, public IMultiplePartsTarget {
public:
    /// Only the first call counts. Each part has hit points of its own, whatever the total.
    void Initialize(IEnemyTarget& owner, float totalHp, const EnemyReward& totalReward);

    IEnemyTarget* OwnerTarget() override { return ownerTarget.Get(); }
    /// Distances ignore height, and of equally near parts the first listed wins.
    PartData GetPart(engine::Vec3 requesterWPos, float maxDistance, int maxFocusedTargets) override;
    void ResetPartsState() override { m_groups.ResetParts(); }

private:
    engine::Handle<IEnemyTarget> ownerTarget;
    bool m_isInited = false;

    engine::Handle<ActorWorldUI> actorWorldUIPrefab;
    GroupsList m_groups;
    ENGINE_FIELDS(MultiPartsAddonComponent, actorWorldUIPrefab, m_groups)
};

}  // namespace Tarvenhold::Pivot
