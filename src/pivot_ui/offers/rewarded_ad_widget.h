#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Tarvenhold::Pivot {

/// Base of the widgets that trade something for a rewarded ad: it keeps them told whether one can be shown.
class RewardedAdWidget : public engine::Component {
protected:
    void OnCreate() override;
    void Start() override { RefreshAdReadiness(); }

    virtual void OnAdReadyChanged(bool ready) = 0;
    void RefreshAdReadiness();
    /// The loading mark shows while the button cannot be used.
    static void SetUsable(engine::ui::Button& button, engine::ui::Image& loadingMark, bool usable);
};

}  // namespace Tarvenhold::Pivot
