#pragma once

#include "model/enums.h"
#include "pivot_ui/tutorials/pointing_tutorial.h"

namespace engine::ui {
class Button;
}

namespace Tarvenhold {
class Currencies;
}

namespace Tarvenhold::Pivot {

/// Points at the shop's button, and then at the damage upgrade until money is spent or the shop is closed.
class ShopTutorialTutorialComponent final : public PointingTutorial {
public:
    /// Its first stage holds the game still for a purchase, and so waits until the player has the money for an
    /// upgrade, or has opened the shop anyway: the shop's button can be open without the money, as when the
    /// preferences outlive a lost save. Its second stage points into the shop, and is shown only while that is
    /// open, which holds the game still itself and can always be closed.
    bool CanShow() const override;
    /// The second stage ends when money is spent or the shop closes, whether it is seen or not.
    bool RunsHidden() const override { return StageIndex() == 1; }

private:
    void OnInited() override;
    void OnComplete(bool printLog) override;
    void OnSuspend() override { StopListening(); }

    void PointAtShop();
    void OnShopOpened();
    void PointAtUpgrade();
    void OnCurrencyChange(CurrencyType type, float balance);
    bool IsShoppingOver() const;
    static bool CanBuyAnUpgrade();
    void StopListening();

    engine::Handle<Currencies> currencies;
    engine::Handle<engine::ui::Button> shopButton;
    engine::Handle<engine::ui::Button> upgradeButton;
    float prevCurrencyAmount = 0;
    bool moveNext = false;

    engine::Handle<engine::Node> fingerTransform;
    engine::Handle<engine::Node> point1;
    engine::Handle<engine::Node> point2;
    /// The hint moves to this place once the shop is open, so that it lies over none of the shop's rows.
    engine::Handle<engine::Node> hint;
    engine::Handle<engine::Node> hintInShop;
    CurrencyType currencyType = CurrencyType::Soft;
    engine::Handle<engine::ui::Image> darkBackground;
    engine::Handle<engine::Node> buttonPlaceholder;
    float slowdownDuration = 1;
    float targetTimeScale = 0;
    float darkeningDuration = 1;
    float targetAlpha = 1;
    ENGINE_FIELDS(ShopTutorialTutorialComponent, fingerTransform, point1, point2, hint, hintInShop, currencyType,
                  darkBackground, buttonPlaceholder, slowdownDuration, targetTimeScale, darkeningDuration, targetAlpha)
};

}  // namespace Tarvenhold::Pivot
