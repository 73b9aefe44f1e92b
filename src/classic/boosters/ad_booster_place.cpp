/*
 * Keeps at most one booster on a pad, together with the time at which it goes. The trigger is
 * switched on when a booster is added and off when it is removed, and the offer window is asked
 * for and dismissed as the player enters and leaves. Expiry depends on DoUpdate, which
 * ADBoostersCtrl calls in each of its fixed updates.
 */
#include "classic/boosters/ad_booster_place.h"

#include "classic/player/player_ctrl.h"
#include "classic/screens.h"
#include "classic/structures/gate.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "events/ui_events.h"
#include "model/boosters/ad_booster_component.h"
#include "model/boosters/boosters_context.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void ADBoosterPlace::Init(BoostersContext& context) {
    boostersContext = &context;
}

// Overwrites the handle without releasing what was there, so a pad that may be occupied goes
// through SetBooster.
void ADBoosterPlace::AddBooster(ADBoosterComponent& booster, float duration) {
    aDBooster = &booster;
    triggerCollider->SetEnabled(true);
    hideBoosterTime = Time::Now() + duration;
    booster.GetNode().SetParent(&*spawnTransform);
    // Set after the new parent, since it is relative to it: the booster lands exactly on the spawn
    // node.
    booster.GetNode().SetLocalPosition({});
}

void ADBoosterPlace::RemoveBooster() {
    triggerCollider->SetEnabled(false);
    if (!aDBooster) return;
    RequestHide(Screens::ADBoosterOffser);
    // The handle is emptied before the release, so a second call finds nothing to release.
    std::exchange(aDBooster, nullptr)->Release();
}

void ADBoosterPlace::SetBooster(ADBoosterComponent& booster, float duration) {
    RemoveBooster();
    AddBooster(booster, duration);
}

void ADBoosterPlace::DoUpdate() {
    if (aDBooster && Time::Now() >= hideBoosterTime) RemoveBooster();
}

bool ADBoosterPlace::IsOpen() const {
    return !gate || gate->IsOpen();
}

void ADBoosterPlace::OnTriggerEnter(Collider& other) {
    if (aDBooster && other.GetComponent<PlayerCtrl>()) UIEvents::ShowWindow(Screens::ADBoosterOffser, Handle(this));
}

void ADBoosterPlace::OnTriggerExit(Collider& other) {
    if (other.GetComponent<PlayerCtrl>()) RequestHide(Screens::ADBoosterOffser);
}

}  // namespace Tarvenhold::Classic
