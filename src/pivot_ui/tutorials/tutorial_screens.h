#pragma once

#include "events/windows/ui_window_base.h"

namespace Tarvenhold::Pivot {

class PointingTutorial;

/// A window that is open exactly as long as the tutorial on its object runs. The tutorial starts when the window is
/// created, so the window must not be pre-created.
class TutorialScreen : public Oxa::UIWindowBase {
private:
    void OnCreated() override;
    void OnOpen() override { HideIfDone(); }
    void OnClose() override;
    void HideIfDone();

    engine::Handle<PointingTutorial> tutorial;
};

class ShopTutorialScreen final : public TutorialScreen {};

class RageModeTutorialScreen final : public TutorialScreen {};

}  // namespace Tarvenhold::Pivot
