/*
 * Implements the cycle of the rage button: prepared, active, cooldown, and prepared again. The
 * widget starts a rage by entering ActiveState; from there the states move on by themselves as
 * their Execute methods count down the frame time. ActiveState changes the player, the camera and
 * the stats on entry and puts them back on exit, so an interrupted rage is undone like one that
 * ran out. Each Enter also sets the three layouts, which share the widget's one place on screen.
 */
#include "pivot_ui/rage/rage_states.h"

#include <fmt/format.h>

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/event_aggregator.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/boot/rage_mode_settings_so.h"
#include "pivot/player/camera_ctrl.h"
#include "pivot/player/player_ctrl.h"
#include "sdk/analytics.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using Oxa::EventAggregator;
using Oxa::ServicesStorage;

namespace {

// With 2.3 of 10 seconds left, the fill is 0.23 and the text is 3. Both callers leave their state
// once the time is at or below zero, so the text does not fall to 0.
void ShowCountdown(ui::Image& fill, ui::Text& text, float timeLeft, float duration) {
    fill.SetFillAmount(timeLeft / duration);
    text.SetText(std::to_string(CeilToInt(timeLeft)));
}

// Keeps the group in view but out of the way of input. The alpha must come last, as hiding the
// group would otherwise undo it.
void ShowUntouchable(ui::CanvasGroup& group) {
    group.SetShown(false);
    group.SetAlpha(1);
}

}  // namespace

void UIRageModeReward::PreparedState::Enter() {
    UIRageModeReward& widget = Owner();
    widget._preparedLayoutCanvasGroup->SetShown(true);
    widget._activeLayoutCanvasGroup->SetShown(false);
    widget._cooldownLayoutCanvasGroup->SetShown(false);
    // Live with a charge or an ad to show; else it would look ready beside its loading mark, and do nothing.
    widget.RefreshAdReadiness();
    // Also brings back the charge count or the ad icon, which CooldownState switched off.
    widget.RefreshChargeDisplay();
}

void UIRageModeReward::ActiveState::Enter() {
    const UIRageModeReward& widget = Owner();
    // Stored levels count from 0, so stored level 4 is reported as 5.
    sdk::Analytics::Instance().DesignEvent(
        fmt::format("GameplayEvents:RageModeActive:{}", widget.playerContext->StoredLevel() + 1));
    EventAggregator::Invoke(RageModeEvent{true});

    widget._activeLayoutCanvasGroup->SetShown(true);
    widget._preparedLayoutCanvasGroup->SetShown(false);
    widget._cooldownLayoutCanvasGroup->SetShown(false);
    ShowUntouchable(*widget._vignette);
    // Read before the rage's own stats go on, so they cannot lengthen the time it starts with.
    _timeLeft = Duration();
    RaiseStats();

    const RageModeSettingsSO& settings = *widget._settings;
    if (const auto player = ServicesStorage::GetService<PlayerCtrl>()) {
        player->SetRageMode(true, settings.RageModeScaleMultiplier());
    }
    if (const auto camera = ServicesStorage::GetService<CameraCtrl>()) {
        camera->ApplyRageModeCameraAdjustments(settings.RageModeFOVAdjustment(), settings.RageModeOffsetAdjustment());
    }
}

void UIRageModeReward::ActiveState::Execute() {
    _timeLeft -= Time::Delta();
    if (_timeLeft <= 0) return GotoState<CooldownState>();
    ShowCountdown(*Owner()._remainingTimeFill, *Owner()._remainingTimeText, _timeLeft, Duration());
}

// Mirrors Enter, and also runs when InterruptRageMode ends the rage early. The active layout is
// left to CooldownState::Enter.
void UIRageModeReward::ActiveState::Exit() {
    EventAggregator::Invoke(RageModeEvent{false});
    Owner()._vignette->SetShown(false);
    _tempStatsLayer->DetachFromPlayer();
    if (const auto player = ServicesStorage::GetService<PlayerCtrl>()) player->SetRageMode(false, 1);
    if (const auto camera = ServicesStorage::GetService<CameraCtrl>()) camera->RemoveRageModeCameraAdjustments();
}

float UIRageModeReward::ActiveState::Duration() const {
    return Owner().playerContext->statsComparer[StatType::RageDuration];
}

void UIRageModeReward::ActiveState::RaiseStats() {
    // The layer is reused by later rages, so without this the changes would pile up.
    _tempStatsLayer->Clear();
    for (const StatModification& change : Owner()._settings->RewardInfo().StatModifications) {
        if (change.ModificationType == ModificationType::Add) {
            _tempStatsLayer->Add(StatLayerType::Base, change.StatType, change.Value);
        } else {
            // Multipliers are stored as a share on top: 1.5 becomes 0.5, and 0.8 becomes -0.2.
            _tempStatsLayer->Add(StatLayerType::Percent, change.StatType, change.Value - 1);
        }
    }
    _tempStatsLayer->AttachToPlayer();
}

void UIRageModeReward::CooldownState::Enter() {
    const UIRageModeReward& widget = Owner();
    const bool shown = widget._settings->ShowDuringCooldown();
    _timeLeft = widget._settings->CooldownDuration();
    widget._activeLayoutCanvasGroup->SetShown(false);
    widget._cooldownLayoutCanvasGroup->SetShown(shown);
    if (!shown) return widget._preparedLayoutCanvasGroup->SetShown(false);

    // The prepared layout stays in view behind the countdown, but without its count or ad icon and
    // with a dead button. PreparedState::Enter undoes all of this.
    ShowUntouchable(*widget._preparedLayoutCanvasGroup);
    widget._rageModeButton->SetInteractable(false);
    widget._amountText->GetNode().SetActive(false);
    widget._adIcon->SetActive(false);
}

void UIRageModeReward::CooldownState::Execute() {
    _timeLeft -= Time::Delta();
    if (_timeLeft <= 0) return GotoState<PreparedState>();
    const UIRageModeReward& widget = Owner();
    // The time above runs on even when the cooldown is not shown.
    if (!widget._settings->ShowDuringCooldown()) return;
    ShowCountdown(*widget._cooldownFill, *widget._cooldownText, _timeLeft, widget._settings->CooldownDuration());
}

}  // namespace Tarvenhold::Pivot
