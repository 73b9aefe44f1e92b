#pragma once

#include "model/tutorial/tutorial_base.h"

namespace Tarvenhold::Classic {

class Gate;

/// Waits for the first few bites, and then shows the player a gate opening.
/// Its object is deactivated at the end, so the gate and the camera must not be below it.
class FirstEnterTutorial final : public TutorialBase {
private:
    void OnInited() override;
    void OnComplete(bool printLog) override;
    void ShowGate(bool shown) const;

    engine::Handle<Gate> gate;
    engine::Handle<engine::Node> cameraObj;
    int minCargoFillSize = 3;
    float moveCameraTo = 2;
    float lookAtGateTime = 1;
    ENGINE_FIELDS(FirstEnterTutorial, gate, cameraObj, minCargoFillSize, moveCameraTo, lookAtGateTime)
};

}  // namespace Tarvenhold::Classic
