/*
 * Shows the stage-complete window and takes the player onward, by way of an interstitial when one
 * is ready and the player's level allows it. ShowData fills the display and leaves a callback;
 * opening starts a delayed fade, and the game is paused only when that fade ends. The button leads
 * to GoToNextLevel directly or through the ad's hidden or failed report, and closing cancels the
 * fade, drops the ad handlers and restores the time scale.
 */
#include "pivot_ui/screens/ui_go_to_next_level_screen.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "model/economy/currencies.h"
#include "model/required_service.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot_ui/controls/ui_currency_panel.h"
#include "pivot_ui/controls/ui_level_progress_bar.h"
#include "sdk/ad_mediation.h"
#include "sdk/publisher.h"
#include "services/ads/ad_service.h"
#include "services/remote_config/remote_config_service.h"

namespace Tarvenhold::Pivot {

using namespace engine;
using Vinteral::AdService;

void UIGoToNextLevelScreen::OnCreated() {
    RegisterDataListener<ShowData>(this, &UIGoToNextLevelScreen::UpdateDisplay);
    // This message goes straight to GoToNextLevel, so unlike a tap it shows no ad.
    RegisterDataListener<ForceClickNextLevel>(this, [this](const ForceClickNextLevel&) { GoToNextLevel(); });
    nextLevelButton->clicked.Add(this, &UIGoToNextLevelScreen::GoToNextLevel_Click);
    levelProgressBar->Init();
}

void UIGoToNextLevelScreen::OnOpen() {
    RequiredService<Currencies>().OnCurrencyChange.Add(this, &UIGoToNextLevelScreen::OnCurrencyChange);
    canvasGroup ? FadeIn() : Log::Warning("CanvasGroup не назначен для анимации fade.");
    // Lifts the block that the last tap on the button switched on.
    ScreenBlock->SetEnabled(false);
}

void UIGoToNextLevelScreen::OnClose() {
    RequiredService<Currencies>().OnCurrencyChange.RemoveAllOf(GetIdentity());
    // Killed before time resumes: with the default 2 s delay and 0.5 s fade, a window closed after
    // 1 s would otherwise pause the game 1.5 s later.
    fade.Kill();
    StopWaitingForAd();
    ResumeGame();
}

void UIGoToNextLevelScreen::FadeIn() {
    const auto onShown = [this] {
        PauseGame();
        canvasGroup->SetShown(true);
    };
    fade.Kill();
    canvasGroup->SetShown(false);
    // Unscaled: a tutorial may be slowing time to a stop at this very moment.
    fade = Tweens::FadeTo(*canvasGroup, 1, fadeDuration)
               .SetDelay(delayBeforeShowing)
               .SetUnscaled()
               .OnComplete({this, onShown});
}

void UIGoToNextLevelScreen::UpdateDisplay(const ShowData& data) {
    closeWindowCallback = data.closeWindowCallback;
    // The level counts from 0: a playerLevel of 4 gives "Level 5" with the default format.
    levelText->SetText(Format(levelTextformat, data.playerLevel + 1));
    levelProgressBar->Build(data.levelProgress);
}

void UIGoToNextLevelScreen::OnCurrencyChange(CurrencyType type, float balance) {
    if (type == CurrencyType::Soft) softPanel->SetValue(balance);
}

void UIGoToNextLevelScreen::PauseGame() {
    Time::SetScale(_timeScaleValue);
}

void UIGoToNextLevelScreen::ResumeGame() {
    Time::SetScale(1);
}

void UIGoToNextLevelScreen::GoToNextLevel() {
    HideWindow();
    // The member is emptied before the call, so a callback that sends new ShowData can store the
    // next callback without having it wiped.
    std::exchange(closeWindowCallback, nullptr)();
}

void UIGoToNextLevelScreen::GoToNextLevel_Click() {
    ScreenBlock->SetEnabled(true);
    IsInterstitialEnable() ? ShowInterstitial() : GoToNextLevel();
}

bool UIGoToNextLevelScreen::IsInterstitialEnable() {
    if (!AdService::Instance() || !AdService::Instance()->IsInterstitialReady()) return false;
    const int firstLevel =
        Vinteral::RemoteConfigService::Instance()->GetConfigValue<int>(Vinteral::RemoteConfigKey::InterStartLevel);
    // A configured level below 1 turns interstitials off. With 3, a stored level of 2 shows none
    // and 3 shows one.
    return firstLevel >= 1 && RequiredService<PlayerVosselContext>().StoredLevel() >= firstLevel;
}

void UIGoToNextLevelScreen::ShowInterstitial() {
    // An ad that fails to show is never reported hidden.
    sdk::AdFormat& ads = sdk::AdMediation::Instance().Interstitial();
    // Both outcomes are subscribed before the ad is requested, so a report that arrives during the
    // call is still heard.
    ads.hidden.Add(this, [this](const auto&) { GoToNextLevel(); });
    ads.displayFailed.Add(this, [this](const auto&...) { GoToNextLevel(); });

    Log::Info("[AD] [Show] [Interstitial] [{}]; Call!", AdService::kInterstitialPlacement);
    try {
        AdService::Instance()->ShowInterstitialAd();
        sdk::Publisher::Instance().ShowInterstitial(AdService::kInterstitialPlacement);
    } catch (const std::exception& error) {
        Log::Warning("[{}] got error. ex: {}", AdService::kInterstitialPlacement, error.what());
        // After a throw no report can be counted on, so the player is moved on from here.
        GoToNextLevel();
    }
}

// The interstitial object is shared, and handlers left on it would run GoToNextLevel again when a
// later ad closes.
void UIGoToNextLevelScreen::StopWaitingForAd() const {
    sdk::AdFormat& ads = sdk::AdMediation::Instance().Interstitial();
    ads.hidden.RemoveAllOf(GetIdentity());
    ads.displayFailed.RemoveAllOf(GetIdentity());
}

}  // namespace Tarvenhold::Pivot
