/*
 * Drives the pads from the fixed update: it expires old boosters, runs down the boosts already
 * taken and, when the delay has passed, puts a pooled booster on a chosen pad. Delays, durations
 * and presets come from the ads settings, and the places from the scene.
 */
#include "classic/boosters/ad_boosters_ctrl.h"

#include <algorithm>

#include "classic/boosters/ad_booster_place.h"
#include "classic/random_choice.h"
#include "classic/scene/ads_settings_so.h"
#include "classic/scene/game_context.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "model/boosters/ad_booster_component.h"
#include "toolkit/utils/array_utils.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void ADBoostersCtrl::OnCreate() {
    const GameContext& game = GameContext::Instance();
    aDsSettings = &game.ADsSettings();
    boostersContext = &game.GetBoostersContext();
    playerSavePosition = game.Player().playerSavePosition.get();
    for (const Handle<ADBoosterPlace>& place : places) place->Init(*boostersContext);
}

void ADBoostersCtrl::FixedUpdate() {
    for (const Handle<ADBoosterPlace>& place : places) place->DoUpdate();
    boostersContext->BoostsTick(Time::kFixedDelta);
    // The next time starts at 0, so the first spawn is tried as soon as the clock has left zero.
    if (Time::Now() > spawnNextTime) SpawnBoost();
}

void ADBoostersCtrl::SpawnBoost() {
    const StatsTimeBoosts& settings = aDsSettings->statsTimeBoosts;
    ADBoosterPlace* place = ChoosePlace(settings.spawnCloseToPlayer);
    // Set before the early returns below, so that an attempt without a place, preset or prefab
    // waits for a full delay instead of being repeated, with its warning, on every step.
    spawnNextTime = Time::Now() + RandomRange(settings.showAdDelayRange);
    if (!place) return;

    const float duration = RandomRange(settings.offerDurationRange);
    const BoostData* preset = settings.GetRandomBoost();
    if (!preset) return Log::Warning("No Stats Presets in AD Boosters.");

    const Handle<ADBoosterComponent> booster = ItemsPool<ADBoosterComponent>::Instance().GetItem(preset->boosterPrefab);
    if (!booster) return Log::Warning("[ADBoostersCtrl] No ADbooster prefab. Check ADsSettingsSO.");
    booster->Init(*preset);
    // A booster still lying on the place is released first, and the new one gets its own full
    // duration.
    place->SetBooster(*booster, duration);
}

ADBoosterPlace* ADBoostersCtrl::ChoosePlace(bool closeToPlayer) const {
    // The random choice draws from the whole list. The close one first keeps the places that have
    // no gate or an open one, then takes the nearest to the player's save position.
    if (!closeToPlayer) {
        const Handle<ADBoosterPlace>* any = RandomEntry(places);
        return any ? any->Get() : nullptr;
    }
    std::vector<Handle<ADBoosterPlace>> open;
    std::ranges::copy_if(places, std::back_inserter(open), [](const auto& place) { return place->IsOpen(); });
    return ArrayUtils::GetClosest(open, playerSavePosition->Position()).Get();
}

}  // namespace Tarvenhold::Classic
