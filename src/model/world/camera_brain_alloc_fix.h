#pragma once

#include "engine/camera/camera_brain.h"

namespace Tarvenhold {

/// Spares the camera brain its turn in the immediate-mode GUI, which the game has no use for.
class CameraBrainAllocFix final : public engine::Component {
private:
    void OnEnable() override { cameraBrain->SetUseGuiLayout(false); }

    engine::Handle<engine::CameraBrain> cameraBrain;
    ENGINE_FIELDS(CameraBrainAllocFix, cameraBrain)
};

}  // namespace Tarvenhold
