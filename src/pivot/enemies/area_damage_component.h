#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "model/targets/target.h"

namespace Tarvenhold::Pivot {

/// `OnEnter` hits once for each entry, `Continuous` again and again, `OneTime` once until the zone is woken.
enum class EmitDamageType { OnEnter, Continuous, OneTime };
ENGINE_ENUM(EmitDamageType, OnEnter, Continuous, OneTime)

enum class TargetType { All, Player, Enemy };
ENGINE_ENUM(TargetType, All, Player, Enemy)

/// Hurts the targets inside the trigger of its object.
class AreaDamageComponent final : public engine::Component, public engine::TriggerListener {
public:
    void SetWakeUpAttackCD();
    void SetAttackCD();
    void ClearAllTargets() { targets.clear(); }
    bool CanEmitDamage() const;

    void OnTargetEnter(ITarget& target);
    void OnTargetExit(ITarget& target);

private:
    /// One life of a target: a pooled one leaves the zone without an exit.
    struct Visitor {
        bool IsGone() const { return !target || (isEnemy && !life); }
        bool operator==(const Visitor&) const = default;

        engine::Handle<ITarget> target;
        TargetRef life;
        bool isEnemy = false;
    };

    void OnEnable() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool Hurts(const ITarget& target) const;
    void EmitDamage();

    std::vector<Visitor> targets;
    /// Those being hit; a hit may change `targets`.
    std::vector<Visitor> victims;
    float nextDamageTime = 0;

    /// Seconds from being enabled or woken to the first hit.
    float onEnableDamageDelay = 0;
    float damageDelay = 0.25F;
    float damageAmount = 1;
    EmitDamageType emitDamageType = EmitDamageType::OnEnter;
    TargetType targetType = TargetType::All;
    ENGINE_FIELDS(AreaDamageComponent, onEnableDamageDelay, damageDelay, damageAmount, emitDamageType, targetType)
};

}  // namespace Tarvenhold::Pivot
