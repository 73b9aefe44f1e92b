#pragma once

#include "events/windows/ui_window_base.h"

namespace Tarvenhold::Pivot {

class PointingTutorial;

/// A window that is open exactly as long as the tutorial on its object can be shown. The tutorial starts when the
/// window is created, so the window must not be pre-created. While it cannot show, as behind the next-level window,
/// it waits hidden, and opens again where it was. A stage that waits only for a window to close goes on hidden.
class TutorialScreen : public Oxa::UIWindowBase {
private:
    void OnCreated() override;
    void OnOpen() override;
    void OnClose() override;
    void Update() override;
    bool CanBeOpen() const;

    engine::Handle<PointingTutorial> tutorial;
};

class ShopTutorialScreen final : public TutorialScreen {};

class RageModeTutorialScreen final : public TutorialScreen {};

}  // namespace Tarvenhold::Pivot
