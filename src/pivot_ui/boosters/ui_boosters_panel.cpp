/*
 * Lists the running boosts, with one pooled item for each instance id. The window hands each
 * BoosterState to UpdateBoosterState, which finds or adds the item and refreshes it, or returns it
 * to the pool when the boost is over. The return itself removes the id from the map, through the
 * handler set in AddItem. Time texts come from a cache that the items share.
 */
#include "pivot_ui/boosters/ui_boosters_panel.h"

#include <unordered_map>

#include "engine/core/statics.h"
#include "engine/core/text.h"
#include "model/shop/player_upgrade_shop_so.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;
using namespace Oxa;

namespace {

constexpr int kPreCreatedItems = 4;

struct TimerTexts {
    std::unordered_map<int, std::string> secondsToString;
    bool isInited = false;
};

}  // namespace

const std::string& UIBoosterPanelItem::GetTextFromSeconds(int seconds) {
    // The lookup adds an empty text for a new number, and empty means not yet formatted.
    // References handed out stay valid, as an unordered_map doesn't move its elements when it
    // grows.
    std::string& text = Static<TimerTexts>().secondsToString[seconds];
    // 75 gives 1 and 15, so "1:15"; 3675 gives 61 % 60 = 1 and 15, the same text.
    if (text.empty()) text = Format("{0:0}:{1:00}", seconds / 60 % 60, seconds % 60);
    return text;
}

void UIBoosterPanelItem::OnCreated() {
    // Only the first item of the run fills the cache, from 0:00 to 5:00. Longer times are added
    // when first asked for.
    if (std::exchange(Static<TimerTexts>().isInited, true)) return;
    for (int seconds = 0; seconds < SECONDS_HASH; ++seconds) GetTextFromSeconds(seconds);
}

void UIBoosterPanelItem::Init(const BoosterState& state) {
    // No running boost has this elapsed second, so a reused item draws on its first Refresh.
    lastSeconds = -1;
    const auto shop = ServicesStorage::GetService<PlayerUpgradeShopSO>();
    if (const StatUpgradeData* upgrade = shop ? shop->FindUpgrade(state.statType) : nullptr) {
        ApplyStyle(upgrade->statSprite, upgrade->iconStyle);
    }
}

void UIBoosterPanelItem::ApplyStyle(Handle<ui::Sprite> picture, const IconStatStyle& style) const {
    style.Paint(*statImage, picture, bgImage.Get(), bgOutline.Get());
}

void UIBoosterPanelItem::Refresh(const BoosterState& state) {
    // A boost in its last fraction of a second would read 0:00, and may stay so while time stands still.
    GetNode().SetActive(ToInt(state.timeLeft) > 0);
    const float elapsed = state.duration - state.timeLeft;
    // With a duration of 10 and 7.4 left, 2.6 has elapsed. If the last second drawn was 2, nothing
    // changes; otherwise the fill becomes 0.26 and the text 0:07.
    if (std::exchange(lastSeconds, ToInt(elapsed)) == ToInt(elapsed)) return;
    if (timeFillImage) timeFillImage->SetFillAmount(elapsed / state.duration);
    if (useText && timerText) timerText->SetText(GetTextFromSeconds(ToInt(state.timeLeft)));
}

void UIBoostersPanel::OnCreated() {
    ItemsPool<UIBoosterPanelItem>::Instance().PreCreateItems(itemTemplate, kPreCreatedItems);
}

void UIBoostersPanel::OnRegisterDataCallbacks(IUIWindow& window) {
    window.RegisterDataListener<BoosterState>(this, &UIBoostersPanel::UpdateBoosterState);
}

void UIBoostersPanel::UpdateBoosterState(const BoosterState& state) {
    // An unknown id gives an empty handle: an active boost then gets a new item, and an ended one
    // is ignored.
    const Handle<UIBoosterPanelItem> item = idToView.ValueOr(state.instanceID);
    if (state.isBoostActive) return (item ? item : AddItem(state))->Refresh(state);
    if (item) item->ReturnToPool();
}

Handle<UIBoosterPanelItem> UIBoostersPanel::AddItem(const BoosterState& state) {
    const auto item = ItemsPool<UIBoosterPanelItem>::Instance().GetItem(itemTemplate, itemsContainer, true);
    item->Init(state);
    // A scene's clean-up returns items too.
    item->OnReturnedToPool = {this, [this, id = state.instanceID] { idToView.erase(id); }};
    return idToView[state.instanceID] = item;
}

}  // namespace Tarvenhold::Pivot
