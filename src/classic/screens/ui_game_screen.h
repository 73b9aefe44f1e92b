/*
 * Declares a window whose handlers each take one kind of change, in health, cargo space,
 * experience, level or currency. The widgets that show these values are listed in ENGINE_FIELDS.
 * The two contexts and the currency map stand outside that list, so they have to be set by the
 * window's own code.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "events/windows/ui_window_base.h"
#include "model/enums.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace Tarvenhold::Pivot {
class UICurrencyPanel;
class UIProgressBar;
}  // namespace Tarvenhold::Pivot

namespace Tarvenhold::Classic {

class GameContext;
class PlayerContext;
class UIAutoGameReward;
class UIBoostersPanelCtrl;
class UICargoBar;

/// The display during play: health, level, cargo, money, boosts and the way to the shop.
class UIGameScreen final : public Oxa::UIWindowBase {
public:
    void OnCreated() override;
    void OnOpen() override;
    void OnClose() override;

private:
    // One method takes both directions, so each handler that is added when `on` is true can be
    // removed by the same list when it is false.
    void SetListening(bool on);
    void RefreshAll();
    void OnHpChanged();
    void OnCargoChanged();
    // Needs `noSpaceText` to be set, as the handle is used without a test.
    void OnNoSpace() { noSpaceText->SetActive(true); }
    void OnExpChanged(float exp);
    void OnLevelChanged(int level);
    void OnCurrencyChange(CurrencyType type, float balance);
    void RefreshIndicator() const;
    void OpenShop();

    engine::Handle<GameContext> gameContext;
    engine::Handle<PlayerContext> playerContext;
    // Keyed by the type that OnCurrencyChange receives, so a change can be matched to its panel
    // without a branch for each currency.
    engine::OrderedMap<CurrencyType, engine::Handle<Pivot::UICurrencyPanel>> currencyToText;

    engine::Handle<engine::ui::Text> levelText;
    /// Only ever shown from here: it hides itself.
    engine::Handle<engine::Node> noSpaceText;
    engine::Handle<Pivot::UIProgressBar> expProgressBar;
    engine::Handle<Pivot::UIProgressBar> hpProgressBar;
    engine::Handle<UICargoBar> cargoProgressBar;
    engine::Handle<Pivot::UICurrencyPanel> softPanel;
    engine::Handle<Pivot::UICurrencyPanel> hardPanel;
    engine::Handle<engine::Node> AvailableUpgradesImage;
    engine::Handle<UIAutoGameReward> rewardCtrl;
    /// Optional.
    engine::Handle<UIBoostersPanelCtrl> uIBoostersPanelCtrl;
    engine::Handle<engine::ui::Button> openShopButton;
    ENGINE_FIELDS(UIGameScreen, levelText, noSpaceText, expProgressBar, hpProgressBar, cargoProgressBar, softPanel,
                  hardPanel, AvailableUpgradesImage, rewardCtrl, uIBoostersPanelCtrl, openShopButton)
};

}  // namespace Tarvenhold::Classic
