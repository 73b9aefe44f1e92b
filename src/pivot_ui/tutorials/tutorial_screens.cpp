#include "pivot_ui/tutorials/tutorial_screens.h"

#include "events/ui_events.h"
#include "pivot/screens.h"
#include "pivot_ui/tutorials/pointing_tutorial.h"

namespace Tarvenhold::Pivot {

namespace {

bool IsGameScreenOpen() {
    return Oxa::UIEvents::IsWindowOpen(Screens::GameScreen);
}

}  // namespace

void TutorialScreen::OnCreated() {
    tutorial = GetComponent<PointingTutorial>();
    // Made to be shown, the window is already visible, and so it is not opened.
    if (!CanBeOpen()) HideItself();
}

void TutorialScreen::OnOpen() {
    if (!CanBeOpen()) return HideItself();
    awaitsGameScreensReturn = false;
    tutorial->Resume();
}

bool TutorialScreen::CanBeOpen() const {
    return !tutorial->IsDone() && tutorial->CanShow();
}

void TutorialScreen::OnClose() {
    if (tutorial->IsDone()) return;
    // A last bite can come after play has ended, and time stopped then would freeze a fade that covers the button.
    tutorial->Suspend();
    if (!isHidingItself) awaitsGameScreensReturn = IsGameScreenOpen();
}

void TutorialScreen::HideItself() {
    isHidingItself = true;
    HideWindow();
    isHidingItself = false;
}

void TutorialScreen::Update() {
    // The window's own ticks stop while it is hidden, and this must go on then.
    if (!tutorial || tutorial->IsDone()) return;
    if (awaitsGameScreensReturn) {
        awaitsGameScreensReturn = IsGameScreenOpen();
        return;
    }
    if (IsActive() != tutorial->CanShow()) IsActive() ? HideItself() : ShowWindow();
}

}  // namespace Tarvenhold::Pivot
