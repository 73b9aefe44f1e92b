#include "classic/tutorials/first_buy_in_shop_tutorial.h"

#include "classic/scene/game_context.h"
#include "model/economy/currencies.h"
#include "toolkit/services_storage.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void FirstBuyInShopTutorial::OnInited() {
    animatedObj->SetActive(false);
    playerCurrency = ServicesStorage::GetService<Currencies>();
    playerCurrency->OnCurrencyChange.Add(this, &FirstBuyInShopTutorial::OnCurrencyChange);
    EventAggregator::AddListener<ScreenEvent<Screens>>(this, &FirstBuyInShopTutorial::OnScreenEvent);

    AddStageWithManualCondition();
    AddStageWithManualCondition([this] { animatedObj->SetActive(true); });
}

void FirstBuyInShopTutorial::OnComplete(bool printLog) {
    TutorialBase::OnComplete(printLog);
    animatedObj->SetActive(false);
    EventAggregator::RemoveListener<ScreenEvent<Screens>>(this);
    if (playerCurrency) playerCurrency->OnCurrencyChange.Remove(this, &FirstBuyInShopTutorial::OnCurrencyChange);
    GameContext::Instance().Player().GlobalMovementAllow = true;
}

void FirstBuyInShopTutorial::OnCurrencyChange(CurrencyType type, float) {
    if (type == CurrencyType::Soft && StageIndex() == kAwaitMoney) MoveNext(true);
}

void FirstBuyInShopTutorial::OnScreenEvent(const ScreenEvent<Screens>& request) {
    const bool opensShop = request.screen == Screens::PStatsShop && request.eventType == UIEvent::Show;
    if (opensShop && StageIndex() == kAwaitShop) MoveNext(true);
}

}  // namespace Tarvenhold::Classic
