#pragma once

#include "classic/screens.h"
#include "model/enums.h"
#include "model/tutorial/tutorial_base.h"

namespace Tarvenhold {
class Currencies;
}

namespace Tarvenhold::Classic {

/// Points at the shop's button from the player's first money until the shop is opened.
class FirstBuyInShopTutorial final : public TutorialBase {
private:
    enum Stage { kAwaitMoney, kAwaitShop };

    void OnInited() override;
    void OnComplete(bool printLog) override;
    void ShowHint(bool shown) const;
    void OnCurrencyChange(CurrencyType type, float balance);
    void OnScreenEvent(const Oxa::ScreenEvent<Screens>& request);

    engine::Handle<Currencies> playerCurrency;

    engine::Handle<engine::Node> animatedObj;
    ENGINE_FIELDS(FirstBuyInShopTutorial, animatedObj)
};

}  // namespace Tarvenhold::Classic
