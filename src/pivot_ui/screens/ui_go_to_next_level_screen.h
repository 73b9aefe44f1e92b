#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/windows/ui_window_base.h"
#include "model/enums.h"
#include "pivot/screens.h"

namespace Tarvenhold::Pivot {

class UICurrencyPanel;
class UILevelProgressBar;

/// Fades in when a stage is complete. Continuing may show an interstitial first, and always ends in the callback
/// that the scene module gave.
class UIGoToNextLevelScreen final : public Oxa::UIWindowBase {
public:
    void OnCreated() override;
    void OnOpen() override;
    void OnClose() override;

    void PauseGame();
    void ResumeGame();
    void GoToNextLevel();

private:
    void UpdateDisplay(const ShowData& data);
    void OnCurrencyChange(CurrencyType type, float balance);
    void FadeIn();
    void GoToNextLevel_Click();
    static bool IsInterstitialEnable();
    void ShowInterstitial();
    void StopWaitingForAd() const;

    engine::Action closeWindowCallback;
    engine::Tween fade;

    /// The time scale once the window has faded in.
    float _timeScaleValue = 1;
    engine::Handle<engine::ui::Button> nextLevelButton;
    engine::Handle<engine::ui::Text> levelText;
    engine::Handle<UILevelProgressBar> levelProgressBar;
    std::string levelTextformat = "Level {0}";
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    float fadeDuration = 0.5F;
    float delayBeforeShowing = 2;
    engine::Handle<UICurrencyPanel> softPanel;
    engine::Handle<engine::ui::Image> ScreenBlock;
    ENGINE_FIELDS(UIGoToNextLevelScreen, _timeScaleValue, nextLevelButton, levelText, levelProgressBar, levelTextformat,
                  canvasGroup, fadeDuration, delayBeforeShowing, softPanel, ScreenBlock)
};

}  // namespace Tarvenhold::Pivot
