/*
 * Shows the offer of the pad the player stands on, and grants its boost once the rewarded ad
 * succeeds. The place arrives through the data listener, which fills in icon, name and
 * description. Opening hooks up the buttons and slides the card in; closing unhooks them and
 * slides it out, and only the end of that slide hides the window for good.
 */
#include "classic/boosters/ui_booster_ad_screen.h"

#include "classic/boosters/ad_booster_place.h"
#include "classic/scene/ads_settings_so.h"
#include "classic/screens.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/boosters/ad_booster_component.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "sdk/publisher.h"
#include "toolkit/services_storage.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void UIBoosterADScreen::OnCreated() {
    RegisterDataListener<Handle<ADBoosterPlace>>(this, &UIBoosterADScreen::RefreshBoosterPlace);
    upgradeShopSO = ServicesStorage::GetService<PlayerUpgradeShopSO>();
    boostersContext = ServicesStorage::GetService<BoostersContext>();
}

void UIBoosterADScreen::OnOpen() {
    isActive = true;
    showADBtn->clicked.Add(this, &UIBoosterADScreen::ShowAD);
    closeBtn->clicked.Add(this, &UIBoosterADScreen::Close);
    Slide(true);
}

// A close passes through here twice. The first time isActive is set, so the window is shown again
// for the slide out; when that slide ends in HideWindow, isActive is already false and the close
// goes through.
void UIBoosterADScreen::OnClose() {
    ReleaseButtons();
    if (!isActive) return;

    // Showing runs `OnOpen` again, which has to be undone: an offer that is sliding out cannot be taken.
    ShowWindow();
    ReleaseButtons();
    isActive = false;
    Slide(false);
}

void UIBoosterADScreen::ReleaseButtons() {
    showADBtn->clicked.Remove(this, &UIBoosterADScreen::ShowAD);
    closeBtn->clicked.Remove(this, &UIBoosterADScreen::Close);
}

void UIBoosterADScreen::RefreshBoosterPlace(const Handle<ADBoosterPlace>& place) {
    if (!place) return;
    boostPlace = place;
    // Kept apart from the place, because the pad can expire while the ad is playing and
    // HandleADResult still needs to know which boost to add.
    boostData = place->Booster() ? place->Booster()->Data() : nullptr;
    const StatUpgradeData* entry = boostData ? upgradeShopSO->FindUpgrade(boostData->statType) : nullptr;
    // A pad without a booster, or a stat that the shop does not list, leaves the old texts and
    // icon on the card.
    if (!entry) return;

    const bool isPercent = boostData->statLayerType == StatLayerType::Percent;
    // A percent value is stored as a fraction: 0.25 is shown as 25 with the percent postfix, while
    // a flat 5 stays 5.
    const int amount = ToInt(isPercent ? boostData->value * 100 : boostData->value);
    statImage->SetSprite(entry->statSprite);
    statName->SetText(entry->name);
    statDesc->SetText(
        Format(descFormat, amount, isPercent ? postfixPercent : postfixNormal, ToInt(boostData->duration)));
}

void UIBoosterADScreen::ShowAD() {
    sdk::Publisher::Instance().ShowRewarded(ADConstants::REWARD_GAME_TEMP_STAT_BOOST,
                                            {this, &UIBoosterADScreen::HandleADResult});
}

void UIBoosterADScreen::HandleADResult(bool success) {
    if (!success) {
        RequestShow(Screens::NoAds);
    } else if (boostData) {
        boostersContext->AddBoost(*boostData);
    }
    Log::Info("ADBoosterPlace HandleADResult. Success: {}", BoolText(success));
    // The booster leaves the pad whether or not the ad succeeded, and this also asks for the offer
    // window to be hidden.
    if (boostPlace) boostPlace->RemoveBooster();
}

void UIBoosterADScreen::Close() {
    RequestHide(Screens::ADBoosterOffser);
}

void UIBoosterADScreen::Slide(bool isShow) {
    // Two slides at once would both write the card's position. Closing during the slide in
    // therefore has to stop it first.
    StopAllRoutines();
    StartRoutine(MoveFromTo(animateTransform, isShow));
}

Routine UIBoosterADScreen::MoveFromTo(Handle<Node> target, bool isShow) {
    const Curve& curve = isShow ? showCurve : hideCurve;
    // The last key sets the length. With no keys it is 0, and the loop still runs for one frame
    // before a slide out hides the window.
    const float duration = curve.keys.empty() ? 0 : curve.keys.back().time;
    for (float t = 0; t <= duration;) {
        // Only the height comes from the curve; the sideways position stays as it was.
        target->SetLocalPosition(Flat(target->LocalPosition()) + kUp * curve.Evaluate(t));
        co_await NextFrame();
        // A finger on one of its buttons holds the card where the finger found it, so that the tap lands.
        if (!isShow || !(showADBtn->IsHeld() || closeBtn->IsHeld())) t += Time::Delta();
    }
    if (!isShow) HideWindow();
}

}  // namespace Tarvenhold::Classic
