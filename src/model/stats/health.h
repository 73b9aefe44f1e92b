#pragma once

#include "engine/core/event.h"

namespace Tarvenhold {

/// Hit points. Once dead it ignores damage and healing, until it is revived or reset.
class Health final : public engine::Tracked {
public:
    /// As `Init`'s current amount.
    static constexpr float kFull = -1;

    /// The current amount may exceed the maximum. Only `resetState` brings a dead one back.
    void Init(float maxAmount, float currAmount = kFull, bool resetState = true);
    void TakeDamage(float amount);
    void TakeHeal(float amount);
    /// `hpPercent` is a fraction of the maximum.
    void Revive(float hpPercent);

    float Max() const { return maxValue; }
    float Curr() const { return currValue; }
    float Percent() const { return currValue / maxValue; }
    bool IsFullHp() const { return maxValue <= currValue; }
    bool IsDead() const { return isDead; }
    void SetIsDead(bool dead) { isDead = dead; }
    float LastDamagedTime() const { return lastDamagedTime; }
    void SetLastDamagedTime(float time) { lastDamagedTime = time; }

    engine::Event<> OnHpChanged;
    engine::Event<> OnDead;

private:
    float maxValue = 0;
    float currValue = 0;
    float lastDamagedTime = 0;
    bool isDead = false;
};

}  // namespace Tarvenhold
