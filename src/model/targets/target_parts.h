#pragma once

#include "model/targets/target.h"

namespace Tarvenhold {

/// What a target of many parts offers an attacker.
struct PartData {
    /// Null when nothing is within reach.
    IEnemyTarget* target = nullptr;
    bool noAliveParts = false;
};

/// A target whose parts have to be eaten before the rest of it.
class IMultiplePartsTarget {
public:
    virtual ~IMultiplePartsTarget() = default;

    virtual IEnemyTarget* OwnerTarget() = 0;
    /// The nearest living part that has fewer than `maxFocusedTargets` holders.
    virtual PartData GetPart(engine::Vec3 requesterWPos, float maxDistance, int maxFocusedTargets) = 0;
    virtual void ResetPartsState() = 0;
};

/// One such part. It is in the player's range while its owner is.
class ITargetPart : public IEnemyTarget {
public:
    virtual IMultiplePartsTarget* RootTarget() const = 0;
};

}  // namespace Tarvenhold
