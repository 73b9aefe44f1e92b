/*
 * Activate only starts a wait as long as the fade's configured duration; OnFadeDone then sends
 * OnChapterEnd and deactivates the screen, in that order.
 */
#include "pivot_ui/screens/fade_win_screen.h"

#include "events/event_aggregator.h"
#include "pivot/screens.h"
#include "toolkit/animation/coroutines_ex.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void FadeWinScreen::Activate(const Dravik::Pack&) {
    Oxa::CoroutinesEx::DoWait(this, fadeAnim->ConfiguredDuration())->ContinueWith([this] { OnFadeDone(); });
}

void FadeWinScreen::OnFadeDone() {
    Oxa::EventAggregator::Invoke(OnChapterEnd{});
    OnDeactivate();
}

}  // namespace Tarvenhold::Pivot
