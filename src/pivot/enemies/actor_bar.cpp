/*
 * Keeps a pooled bar together with the return count read when it was taken. The other methods go
 * through Current, which compares the counts and so tells this loan of the bar from a later one.
 */
#include "pivot/enemies/actor_bar.h"

#include "pivot/world_ui/actor_world_ui.h"

using namespace engine;

namespace Tarvenhold::Pivot {

ActorWorldUI* ActorBar::Current() const {
    return bar && bar->ReturnCount() == returnCount ? bar.Get() : nullptr;
}

void ActorBar::Take(Handle<ActorWorldUI> prefab, Handle<Node> pivot, const EnemyReward& reward) {
    if (Current()) return;
    bar = ActorWorldUI::Get(prefab, pivot, reward);
    if (bar) returnCount = bar->ReturnCount();
}

void ActorBar::Return() {
    // After a return the count no longer matches, so a second call cannot pull the bar from its
    // next holder.
    if (ActorWorldUI* current = Current()) current->ReturnToPool();
}

void ActorBar::SetGaugeActive(bool active) const {
    if (ActorWorldUI* current = Current()) current->SetHpBarActive(active);
}

void ActorBar::SetGauge(float hpPercent, float maxHp) const {
    if (ActorWorldUI* current = Current()) current->SetHpBarHpPercent(hpPercent, maxHp);
}

void ActorBar::SetLocked(bool locked) const {
    if (ActorWorldUI* current = Current()) current->SetIsLockedActive(locked);
}

}  // namespace Tarvenhold::Pivot
