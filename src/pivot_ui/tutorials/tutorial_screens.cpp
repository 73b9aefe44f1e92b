#include "pivot_ui/tutorials/tutorial_screens.h"

#include "events/ui_events.h"
#include "pivot/screens.h"
#include "pivot_ui/tutorials/pointing_tutorial.h"

namespace Tarvenhold::Pivot {

void TutorialScreen::OnCreated() {
    tutorial = GetComponent<PointingTutorial>();
    // Made to be shown, the window is already visible, and so it is not opened.
    if (!CanBeOpen()) HideWindow();
}

void TutorialScreen::OnOpen() {
    if (!CanBeOpen()) return HideWindow();
    tutorial->Resume();
}

bool TutorialScreen::CanBeOpen() const {
    return !tutorial->IsDone() && !tutorial->IsGoingOnHidden() && tutorial->CanShow();
}

void TutorialScreen::OnClose() {
    if (tutorial->IsDone()) return;
    // A stage that waits only for a window to close ends by itself, seen or not.
    if (tutorial->RunsHidden()) return tutorial->GoOnHidden();
    // A last bite can come after play has ended, and time stopped then would freeze a fade that covers the button.
    tutorial->Suspend();
}

void TutorialScreen::Update() {
    // The window's own ticks stop while it is hidden, and this must go on then.
    if (!tutorial || tutorial->IsDone() || tutorial->IsGoingOnHidden()) return;
    if (IsActive() != tutorial->CanShow()) IsActive() ? HideWindow() : ShowWindow();
}

}  // namespace Tarvenhold::Pivot
