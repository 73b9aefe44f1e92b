/*
 * Runs a tutorial of two stages that moves on by events: a change of soft currency ends the first,
 * and a request to show the stats shop ends the second. The hint belongs to the second stage. Both
 * handlers are added on initialization and removed on completion.
 */
#include "classic/tutorials/first_buy_in_shop_tutorial.h"

#include "classic/scene/game_context.h"
#include "engine/core/log.h"
#include "model/economy/currencies.h"
#include "toolkit/services_storage.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void FirstBuyInShopTutorial::OnInited() {
    if (!animatedObj) Log::Error("{} has no hint to show, so it points at nothing", SaveKey());
    // The hint may be active in the scene, so it is hidden until its stage.
    ShowHint(false);
    playerCurrency = ServicesStorage::GetService<Currencies>();
    if (playerCurrency) {
        playerCurrency->OnCurrencyChange.Add(this, &FirstBuyInShopTutorial::OnCurrencyChange);
    } else {
        Log::Error("{} finds no wallet, so it waits for money that it never sees", SaveKey());
    }
    EventAggregator::AddListener<ScreenEvent<Screens>>(this, &FirstBuyInShopTutorial::OnScreenEvent);

    // The stages must be added in the order of the Stage enum, since the handlers compare it with
    // StageIndex().
    AddStageWithManualCondition();
    AddStageWithManualCondition([this] { ShowHint(true); });
}

void FirstBuyInShopTutorial::ShowHint(bool shown) const {
    if (animatedObj) animatedObj->SetActive(shown);
}

void FirstBuyInShopTutorial::OnComplete(bool printLog) {
    TutorialBase::OnComplete(printLog);
    ShowHint(false);
    EventAggregator::RemoveListener<ScreenEvent<Screens>>(this);
    if (playerCurrency) playerCurrency->OnCurrencyChange.Remove(this, &FirstBuyInShopTutorial::OnCurrencyChange);
    GameContext::Instance().Player().GlobalMovementAllow = true;
}

void FirstBuyInShopTutorial::OnCurrencyChange(CurrencyType type, float) {
    // The balance is not read, so any change of soft currency counts. The stage test keeps later
    // changes from skipping the shop stage.
    if (type == CurrencyType::Soft && StageIndex() == kAwaitMoney) MoveNext(true);
}

void FirstBuyInShopTutorial::OnScreenEvent(const ScreenEvent<Screens>& request) {
    const bool opensShop = request.screen == Screens::PStatsShop && request.eventType == UIEvent::Show;
    // Opening the shop before the first money does not count.
    if (opensShop && StageIndex() == kAwaitShop) MoveNext(true);
}

}  // namespace Tarvenhold::Classic
