/*
 * Forwards the engine's focus and pause callbacks to events that belong to no single component, so
 * that subscribers need no handle to the notifier.
 */
#include "services/session/app_state_notifier.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/text.h"

namespace Vinteral {

using namespace engine;

namespace {

struct AppStateEvents {
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
};

}  // namespace

Event<bool>& AppStateNotifier::OnAppFocusChanged() {
    return Static<AppStateEvents>().focusChanged;
}

Event<bool>& AppStateNotifier::OnAppPauseStatusChanged() {
    return Static<AppStateEvents>().pauseChanged;
}

void AppStateNotifier::OnApplicationFocus(bool focused) {
    Log::Info("Application focus {}", BoolText(focused));
    // The first call fetches the shared event and the second raises it with the new state.
    OnAppFocusChanged()(focused);
}

void AppStateNotifier::OnApplicationPause(bool paused) {
    Log::Info("Application pause {}", BoolText(paused));
    OnAppPauseStatusChanged()(paused);
}

void AppStateNotifier::OnApplicationQuit() {
    Log::Info("Application quit");
}

}  // namespace Vinteral
