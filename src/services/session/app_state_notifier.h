#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Vinteral {

/// Logs the application's focus, pause and quit notices, and passes the first two on to plain services.
class AppStateNotifier final : public engine::Component {
public:
    static engine::Event<bool>& OnAppFocusChanged();
    static engine::Event<bool>& OnAppPauseStatusChanged();

private:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Vinteral
