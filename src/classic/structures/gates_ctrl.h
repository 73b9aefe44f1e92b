#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "toolkit/singleton/singleton_component.h"

namespace engine {
class VirtualCamera;
}

namespace Tarvenhold::Classic {

class Gate;

/// Shows the player newly unlocked gates: holds the player still, flies the camera to the nearest and opens them all.
class GatesCtrl final : public Oxa::SingletonComponent<GatesCtrl> {
public:
    void AddOpenGate(Gate& gate);

private:
    bool UseDontDestroyOnLoad() const override { return false; }
    void LateUpdate() override;
    void RunAnimation();
    engine::Routine Fly();
    void OpenFlightGates() const;
    void EndFlight();

    bool reqUpdate = false;
    bool animationInProcess = false;
    /// Those that wait for a flight, and those of the running one.
    std::vector<engine::Handle<Gate>> openGates;
    std::vector<engine::Handle<Gate>> animGates;
    engine::Handle<Gate> animMainTargetGate;

    engine::Handle<engine::VirtualCamera> vCam;
    float moveCameraTo = 2;
    float lookAtGateTime = 1;
    ENGINE_FIELDS(GatesCtrl, vCam, moveCameraTo, lookAtGateTime)
};

}  // namespace Tarvenhold::Classic
