/*
 * Shows one upgrade as a row of the shop window. Init ties the row to its upgrade and must come
 * before any refresh. Refresh then rewrites the numbers, texts and price, and ends with
 * RefreshCanBuy, which can also run alone when only the balance or the player's level has changed.
 * The row listens to its button only while it is enabled.
 */
#include "model/shop/ui_stat_upgrade_item.h"

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/shop/button_style.h"
#include "model/shop/stats_shop_context.h"
#include "toolkit/audio/audio_manager_2d.h"

using namespace engine;

namespace Tarvenhold {

void UIStatUpgradeItem::Init(const StatUpgradeData& data) {
    context = &data;
    upgradeBackgroundImage->SetColor(data.Color);
    // The level is counted from 0 but shown from 1, so 4 reads as 5. A negative one leaves the
    // text as it was.
    if (data.openAtPLevel >= 0) openAtPLevelText->SetText(std::to_string(data.openAtPLevel + 1));
}

const StatUpgradeData& UIStatUpgradeItem::Context() const {
    // Reached when the row is used before Init.
    if (!context) ThrowMissingReference(false);
    return *context;
}

void UIStatUpgradeItem::Refresh(const StatsShopContext& shop, std::string_view toStatColor) {
    const StatUpgradeData& data = Context();
    // Kept in the row because RefreshPrice, called further down, prints it.
    cost = shop.GetUpgradeCost(data);
    const bool isMaxLevel = shop.IsMaxLevel(data);
    const std::string now = NumsEx::ToIncFormat(shop.GetCurrStat(data), data.statFormat);
    const std::string next = NumsEx::ToIncFormat(shop.GetNextStat(data), data.statFormat);

    levelText->SetText(std::to_string(shop.GetStatLevel(data.stat) + 1));
    upgradeNameText->SetText(data.name);
    // At the maximum there is no next value to offer, and the description would promise one: the row tells what the
    // stat has come to.
    upgradeDescText->SetText(isMaxLevel ? now : Format(data.desc, now, Format(toStatColor, next)));
    RefreshPrice(isMaxLevel);
    RefreshCanBuy(shop);
}

void UIStatUpgradeItem::RefreshPrice(bool isMaxLevel) {
    maxLevelText->GetNode().SetActive(isMaxLevel);
    upgradeCostText->GetNode().SetActive(!isMaxLevel);
    upgradeCostImage->GetNode().SetActive(!isMaxLevel);
    // At the maximum the price nodes are hidden, so their contents need no update.
    if (isMaxLevel) return;
    upgradeCostText->SetText(NumsEx::ToIncFormat(cost, IncNumFormat::CleanUntil_10000));
    upgradeCostImage->SetSprite(CurrencyTypeEx::GetIcon(Context().currencyType));
}

bool UIStatUpgradeItem::RefreshCanBuy(const StatsShopContext& shop) {
    const StatUpgradeData& data = Context();
    const bool canBuy = shop.CanUpgrade(data);
    upgradeForegroundsImage->SetSprite(shop.GetUpgradeIcon(data));
    buyButtonStyle->SetStyle(canBuy);

    // A locked row shows the player level that opens it in place of its own level and description.
    const bool unlocked = shop.IsUnlocked(data);
    for (const auto& text : {staticOpenAtPLevelText, openAtPLevelText}) text->GetNode().SetActive(!unlocked);
    for (const auto& text : {staticLevelText, levelText}) text->GetNode().SetActive(unlocked);
    upgradeDescText->GetNode().SetActive(unlocked);
    return canBuy;
}

void UIStatUpgradeItem::SoundOutcome(bool isBought) const {
    Oxa::AudioManager2D::Instance().PlayOneShot(isBought ? purchaseSound : deniedSound);
}

void UIStatUpgradeItem::OnEnable() {
    upgradeButton->clicked.Add(this, &UIStatUpgradeItem::OnButtonClicked);
    // Refused presses go to the same handler as clicks, so a press that buys nothing can be
    // answered too.
    upgradeButton->refused.Add(this, &UIStatUpgradeItem::OnButtonClicked);
}

void UIStatUpgradeItem::OnDisable() {
    // The button may be gone before the row is disabled, and then there is nothing to unsubscribe
    // from.
    if (!upgradeButton) return;
    upgradeButton->clicked.Remove(this, &UIStatUpgradeItem::OnButtonClicked);
    upgradeButton->refused.Remove(this, &UIStatUpgradeItem::OnButtonClicked);
}

}  // namespace Tarvenhold
