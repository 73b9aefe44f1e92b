#pragma once

#include "model/economy/enemy_reward.h"
#include "model/targets/object_tier.h"

namespace engine {
class Node;
}

namespace Tarvenhold {

/// Anything with health and a tier. One that is not a component derives from `engine::Tracked` too.
class ITarget {
public:
    virtual ~ITarget() = default;

    virtual bool IsAlive() const = 0;
    virtual ObjectTier Tier() const = 0;
    virtual engine::Vec3 Position() const = 0;
    virtual engine::Vec3 LocalScale() const = 0;
    virtual engine::Vec3 LossyScale() const = 0;
    virtual void TakeDamage(float amount) = 0;
    virtual void TakeHeal(float amount) = 0;
};

/// A target that the player can hook, hold, pull in and eat. Keep one in a `TargetRef`.
class IEnemyTarget : public ITarget {
public:
    /// The holder id of the player's body. A tentacle's is never this.
    static constexpr int kBodyHolderId = -1;

    virtual bool IsInPool() const = 0;
    /// Changes whenever the target goes back to its pool: a pooled one answers with `ReturnCount`, a part with its
    /// owner's.
    virtual int Life() const = 0;
    /// Multiplies the time that pulling it in takes.
    virtual float HookMoveToPlayerMult() const = 0;
    virtual float SizeInStore() const = 0;
    /// How many holders it has.
    virtual int FocusedTentacles() const = 0;
    virtual engine::Vec3 HookablePosition() const = 0;

    /// Null detaches it.
    virtual void SetParent(engine::Node* parent) = 0;
    virtual void SetPosition(engine::Vec3 position) = 0;
    virtual void SetScale(engine::Vec3 scale) = 0;
    /// A tentacle has hooked it and starts to damage it.
    virtual void SetIsCaptured() = 0;
    /// Eaten, it completes its death and returns its reward. However many hold it, that happens once in a life.
    virtual EnemyReward SetIsReleased(bool isEated) = 0;
    virtual void SetPlayerIsFocusedToAttack(int focusedEntiryId, bool isFocused) = 0;
    /// It has entered or left one of the player's detectors.
    virtual void OnPlayerTriggered(bool isEnter, ITarget* player) = 0;
};

/// A handle to one life of a target. It tests false once the target is destroyed or back in its pool, and stays false
/// when the pool hands the same object out again.
class TargetRef {
public:
    TargetRef() = default;
    TargetRef(IEnemyTarget* target) : target(target), life(target ? target->Life() : 0) {}

    IEnemyTarget* Get() const;
    /// Throws when the life is over.
    IEnemyTarget& operator*() const;
    IEnemyTarget* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const TargetRef&) const = default;
    std::size_t Hash() const {
        return std::hash<engine::Handle<IEnemyTarget>>()(target) ^ static_cast<std::size_t>(life);
    }

private:
    engine::Handle<IEnemyTarget> target;
    int life = 0;
};

}  // namespace Tarvenhold

template <>
struct std::hash<Tarvenhold::TargetRef> {
    std::size_t operator()(const Tarvenhold::TargetRef& target) const { return target.Hash(); }
};
