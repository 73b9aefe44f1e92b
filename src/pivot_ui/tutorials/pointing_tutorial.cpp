/*
 * Sets up the parts of a tutorial stage (dark image, slowed time, finger and lifted button) and
 * remembers what was taken, so that it can be given back. Darken and SlowDown each run one
 * unscaled easing routine, while LateUpdate puts the finger and the lifted button in place again
 * each frame. Suspend undoes the setup from those records, and Resume has the stage build it
 * afresh. GoOnHidden returns only the button and leaves the component running.
 */
#include "pivot_ui/tutorials/pointing_tutorial.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "events/ui_events.h"
#include "framework/screens/black_cover.h"
#include "pivot/screens.h"

namespace Tarvenhold::Pivot {

using namespace engine;

namespace {

/// Reports each frame's progress from 0 to 1, and exactly 1 at the end. Unscaled, because the game is stopping.
Routine Ease(float seconds, Delegate<void(float)> apply) {
    // The test precedes the division, so a duration of zero skips the loop and goes straight to 1.
    // With 1 second and frames of 0.4, the values are 0, 0.4, 0.8 and 1.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        apply(elapsed / seconds);
        co_await NextFrame();
    }
    apply(1);
}

}  // namespace

bool PointingTutorial::CanShow() const {
    if (!Oxa::UIEvents::IsWindowOpen(Screens::GameScreen)) return false;
    // A fade runs on game time: stopped under the cover, it would never uncover the button.
    if (!cover) cover = Scenes::Find<CorvelFramework::BlackCover>();
    // With no cover in the scene the window check alone decides, and the search is repeated on the
    // next call.
    return !cover || !cover->IsOn();
}

void PointingTutorial::Suspend() {
    if (IsDone() || IsSuspended()) return;
    // Disabled, it polls no condition and moves no finger.
    SetEnabled(false);
    OnSuspend();
    darkening.Stop();
    if (darkened) darkened->GetNode().SetActive(false);
    ReturnButton();
    GiveTimeBack();
}

void PointingTutorial::Resume() {
    if (IsDone() || !IsSuspended()) return;
    // Read before enabling, because it decides whether the stage still has to be set up by the
    // MoveNext below.
    const bool startsOver = BeginsWhenEnabled();
    SetEnabled(true);
    if (!startsOver) MoveNext(false);
}

void PointingTutorial::GoOnHidden() {
    if (IsDone() || IsSuspended()) return;
    // Nothing here clears this flag, and TutorialScreen keeps the window shut while it is set.
    isGoingOnHidden = true;
    ReturnButton();
}

// The dark image and the time scale are left as they are, for the derived class to settle after
// this call.
void PointingTutorial::OnComplete(bool printLog) {
    StopSlowingDown();
    ReturnButton();
    TutorialBase::OnComplete(printLog);
}

void PointingTutorial::GiveTimeBack() {
    StopSlowingDown();
    // The shop holds time still on its own.
    if (std::exchange(hasSlowedTime, false) && !Oxa::UIEvents::IsWindowOpen(Screens::PStatsShop)) Time::SetScale(1);
}

void PointingTutorial::Darken(ui::Image* background, Color color, float alpha, float seconds) {
    if (!background) return Log::Warning("darkBackground is null");
    darkened = background;
    background->GetNode().SetActive(true);
    background->SetColor(color);
    // Two fades at once would both write the alpha of the image. The new one scales its target:
    // for an alpha of 0.6, halfway gives 0.3.
    darkening.Stop();
    darkening =
        StartRoutine(Ease(seconds, [image = Handle(background), alpha](float t) { image->SetAlpha(alpha * t); }));
}

void PointingTutorial::SlowDown(float targetTimeScale, float seconds) {
    hasSlowedTime = true;
    slowdown.Stop();
    // The starting scale is captured once, so the easing is linear: from 1 to 0, a quarter of the
    // way gives 0.75.
    slowdown = StartRoutine(Ease(
        seconds, [from = Time::Scale(), to = targetTimeScale](float t) { Time::SetScale(std::lerp(from, to, t)); }));
}

void PointingTutorial::SetFinger(Handle<Node> finger, Handle<Node> target) {
    if (!target || !finger) return Log::Warning("target == null || fingerTransform == null");
    pointingFinger = finger;
    pointedAt = target;
    PlaceFinger();
}

void PointingTutorial::PlaceFinger() const {
    if (pointingFinger && pointedAt) pointingFinger->SetPosition(pointedAt->Position());
}

void PointingTutorial::LiftButton(Node& button, Node& placeholder, Keep keep) {
    // The place is recorded before SetParent, after which these calls would describe the
    // placeholder. There is one record, so a button must be returned before another is lifted.
    lifted = {&button, button.Parent(), button.SiblingIndex(), button.LocalPosition(), keep};
    button.SetParent(&placeholder, keep);
}

void PointingTutorial::LateUpdate() {
    PlaceFinger();
    FollowOriginalPlace();
}

void PointingTutorial::FollowOriginalPlace() const {
    if (lifted.keep != Keep::World || !lifted.button || !lifted.originalParent) return;
    // Goes through the original parent as it stands now: with no scale or rotation, a local (10,
    // 5) under a parent at (0, 100) gives (10, 105), and (10, 125) once the parent scrolls up by
    // 20.
    lifted.button->SetPosition(lifted.originalParent->TransformPoint(lifted.originalLocalPosition));
}

void PointingTutorial::ReturnButton() {
    // Keep::World preserves the world position on the way back, so the button must first be over
    // its old place to land there.
    FollowOriginalPlace();
    // Emptying the record makes a second return do nothing, and stops LateUpdate from moving the
    // button any more.
    const Lifted was = std::exchange(lifted, {});
    if (!was.button || !was.originalParent) return;
    was.button->SetParent(was.originalParent.Get(), was.keep);
    // The index counts among the parent's children, so it is set after the parent.
    was.button->SetSiblingIndex(was.originalSiblingIndex);
}

}  // namespace Tarvenhold::Pivot
