#include "pivot_ui/tutorials/tutorial_screens.h"

#include "events/ui_events.h"
#include "pivot/screens.h"
#include "pivot_ui/tutorials/pointing_tutorial.h"

namespace Tarvenhold::Pivot {

void TutorialScreen::OnCreated() {
    tutorial = GetComponent<PointingTutorial>();
    // A last bite can come after play has ended. Stopping time then would freeze a fade that covers the button.
    if (!Oxa::UIEvents::IsWindowOpen(Screens::GameScreen)) tutorial->Abandon();
    HideIfDone();
}

void TutorialScreen::OnClose() {
    tutorial->Abandon();
}

void TutorialScreen::HideIfDone() {
    if (tutorial->IsDone()) HideWindow();
}

}  // namespace Tarvenhold::Pivot
