/*
 * Runs one stage that holds the game until the rage button is clicked. OnInited finds the widget
 * and registers the stage, PointAtButton builds the scene and subscribes to the click, and the
 * click moves the tutorial on. Suspending drops the subscription, and completing also hides the
 * window and the dark image and restores time.
 */
#include "pivot_ui/tutorials/rage_mode_tutorial_component.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "events/ui_events.h"
#include "pivot/screens.h"
#include "pivot_ui/rage/ui_rage_mode_reward.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using Oxa::UIEvents;

bool RageModeTutorialComponent::CanShow() const {
    // The widget is unset until OnInited has found it, and the answer is then false.
    return PointingTutorial::CanShow() && rageWidget && rageWidget->CanFire();
}

void RageModeTutorialComponent::OnInited() {
    rageWidget = Scenes::Find<UIRageModeReward>();
    _rageModeButton = rageWidget->RageModeButton();
    // No condition is polled: the stage ends by the MoveNext in OnButtonClick, and the second
    // callback puts the button back.
    AddStageWithManualCondition({this, &RageModeTutorialComponent::PointAtButton}, {this, [this] { ReturnButton(); }});
}

void RageModeTutorialComponent::PointAtButton() {
    Darken(_darkBackground.Get(), kBlack, _targetAlpha, _darkeningDuration);
    SlowDown(_targetTimeScale, _slowdownDuration);
    LiftButton(_rageModeButton->GetNode(), *_buttonPlaceholder, Keep::Local);
    SetFinger(_fingerTransform, _point);
    // Subscribed at each setup and removed in OnSuspend, so a resumed stage does not hear one
    // click twice.
    _rageModeButton->clicked.Add(this, &RageModeTutorialComponent::OnButtonClick);
}

void RageModeTutorialComponent::OnSuspend() {
    _rageModeButton->clicked.Remove(this, &RageModeTutorialComponent::OnButtonClick);
}

void RageModeTutorialComponent::OnButtonClick() {
    MoveNext(true);
}

void RageModeTutorialComponent::OnComplete(bool printLog) {
    if (_rageModeButton) _rageModeButton->clicked.Remove(this, &RageModeTutorialComponent::OnButtonClick);
    PointingTutorial::OnComplete(printLog);
    UIEvents::HideWindow(Screens::Tutorial_RageMode);
    if (_darkBackground) _darkBackground->GetNode().SetActive(false);
    // The base call above has stopped the slowdown, which would otherwise overwrite this scale on
    // its next frame. An open shop keeps its own.
    if (!UIEvents::IsWindowOpen(Screens::PStatsShop)) Time::SetScale(1);
}

}  // namespace Tarvenhold::Pivot
