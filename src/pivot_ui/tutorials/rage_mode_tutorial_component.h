#pragma once

#include "pivot_ui/tutorials/pointing_tutorial.h"

namespace engine::ui {
class Button;
}

namespace Tarvenhold::Pivot {

class UIRageModeReward;

/// Points at the rage button until it is pressed.
class RageModeTutorialComponent final : public PointingTutorial {
public:
    /// Only while the button can be pressed: with no charge and no ad it cannot, and the game is not held for it.
    bool CanShow() const override;

private:
    void OnInited() override;
    void OnComplete(bool printLog) override;
    void OnSuspend() override;
    void PointAtButton();
    void OnButtonClick();

    engine::Handle<UIRageModeReward> rageWidget;
    engine::Handle<engine::ui::Button> _rageModeButton;

    engine::Handle<engine::Node> _fingerTransform;
    engine::Handle<engine::Node> _point;
    engine::Handle<engine::Node> _buttonPlaceholder;
    engine::Handle<engine::ui::Image> _darkBackground;
    float _darkeningDuration = 1;
    float _targetAlpha = 1;
    float _slowdownDuration = 1;
    float _targetTimeScale = 0;
    ENGINE_FIELDS(RageModeTutorialComponent, _fingerTransform, _point, _buttonPlaceholder, _darkBackground,
                  _darkeningDuration, _targetAlpha, _slowdownDuration, _targetTimeScale)
};

}  // namespace Tarvenhold::Pivot
