/*
 * Changes hit points and raises `OnHpChanged` after each change it applies, followed by `OnDead`
 * on the killing blow.
 */
#include "model/stats/health.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace Tarvenhold {

void Health::Init(float maxAmount, float currAmount, bool resetState) {
    if (resetState) isDead = false;
    maxValue = maxAmount;
    currValue = currAmount == kFull ? maxAmount : currAmount;
    OnHpChanged();
}

void Health::TakeDamage(float amount) {
    if (amount <= 0 || isDead) return;
    currValue -= amount;
    const bool killed = currValue <= 0;
    if (killed) {
        currValue = 0;
        isDead = true;
    }
    OnHpChanged();
    if (killed) OnDead();
    lastDamagedTime = engine::Time::Now();
}

void Health::TakeHeal(float amount) {
    if (amount <= 0 || isDead) return;
    currValue = std::min(currValue + amount, maxValue);
    OnHpChanged();
}

// The flag is cleared first because `TakeHeal` ignores the dead; from 0 points, a maximum of 200
// and 0.25 give 50.
void Health::Revive(float hpPercent) {
    isDead = false;
    TakeHeal(maxValue * hpPercent);
}

}  // namespace Tarvenhold
