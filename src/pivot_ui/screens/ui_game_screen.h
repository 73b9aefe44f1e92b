/*
 * Declares the play screen's window, which combines control handles listed in ENGINE_FIELDS with
 * two members it manages at run time: the player context and the shop button's shake.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/windows/ui_window_base.h"
#include "model/enums.h"

namespace Tarvenhold::Pivot {

class PlayerVosselContext;
class UICurrencyPanel;
class UILevelProgressBar;
class UIProgressBar;
class UIQuestBar;
class UIResourcesPanel;

/// What shows during play: health, experience, money, the stage strip and the way to the shop.
class UIGameScreen final : public Oxa::UIWindowBase {
public:
    void OnCreated() override;
    void OnOpen() override;
    void OnClose() override;

    engine::Handle<engine::ui::Button> OpenShopButton() const { return openShopButton; }

private:
    void RefreshAll();
    void RefreshHp();
    void RefreshExp(float);
    void RefreshLevel(int);
    void RefreshCurrency(CurrencyType type, float balance);
    // Run on opening, on each currency change and on OnAvailableUpgrade; it sets the mark and the
    // shake together so that they agree.
    void RefreshAvailableUpgradesVisibility();
    void OpenShop_Click();
    void StartShake();
    void StopShake();

    // Set in OnCreated and used without a check by OnOpen, OnClose and the refresh methods, so
    // creation has to come first.
    engine::Handle<PlayerVosselContext> playerContext;
    // StartShake and StopShake both ask this tween whether it is active, which makes repeated
    // calls to either harmless.
    engine::Tween _shakeTween;

    engine::Handle<engine::ui::Text> levelText;
    engine::Handle<UIProgressBar> expProgressBar;
    engine::Handle<UIProgressBar> hpProgressBar;
    engine::Handle<UICurrencyPanel> softPanel;
    engine::Handle<UICurrencyPanel> hardPanel;
    engine::Handle<UIResourcesPanel> uiResourcesPanel;
    engine::Handle<engine::Node> AvailableUpgradesImage;
    /// These two are optional.
    engine::Handle<UIQuestBar> questBar;
    engine::Handle<UILevelProgressBar> levelProgressBar;
    engine::Handle<engine::ui::Button> openShopButton;
    ENGINE_FIELDS(UIGameScreen, levelText, expProgressBar, hpProgressBar, softPanel, hardPanel, uiResourcesPanel,
                  AvailableUpgradesImage, questBar, levelProgressBar, openShopButton)
};

}  // namespace Tarvenhold::Pivot
