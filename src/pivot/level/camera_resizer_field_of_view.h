#pragma once

#include "engine/scene/component.h"

namespace Tarvenhold::Pivot {

/// Gives its camera the field of view for which the game's interface was laid out.
class CameraResizerFieldOfView final : public engine::Component {
private:
    void OnCreate() override;

    float _heightView = 10;
    float _contentWidth = 10;
    ENGINE_FIELDS(CameraResizerFieldOfView, _heightView, _contentWidth)
};

}  // namespace Tarvenhold::Pivot
