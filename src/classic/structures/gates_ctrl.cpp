/*
 * Opens queued gates in batches, each shown by one camera flight. AddOpenGate only queues a gate
 * and raises a flag, so gates added before the same LateUpdate share a flight. RunAnimation moves
 * the queue into `animGates`; Fly then holds the player, opens those gates and lets the player go.
 * Gates added meanwhile wait for the next flight.
 */
#include "classic/structures/gates_ctrl.h"

#include "classic/scene/game_context.h"
#include "classic/structures/gate.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "toolkit/utils/array_utils.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void GatesCtrl::AddOpenGate(Gate& gate) {
    openGates.push_back(&gate);
    reqUpdate = true;
}

void GatesCtrl::LateUpdate() {
    // During a flight the test stops before the exchange, so a new request stays raised until the
    // flight ends.
    if (!animationInProcess && std::exchange(reqUpdate, false)) RunAnimation();
}

void GatesCtrl::RunAnimation() {
    // A level gained while the camera was on its way has queued that flight's gates again.
    std::erase_if(openGates, [](const Handle<Gate>& gate) { return !gate || gate->IsOpen(); });
    if (openGates.empty()) return;

    animMainTargetGate =
        ArrayUtils::GetClosest(openGates, GameContext::Instance().Player().playerSavePosition->Position());
    animGates.clear();
    // `animGates` was just cleared, so the swap also leaves the queue empty for later gates.
    std::swap(openGates, animGates);
    animationInProcess = true;
    StopAllRoutines();
    StartRoutine(Fly());
}

Routine GatesCtrl::Fly() {
    // Without a camera or target the gates still open. EndFlight has to run here too, or
    // `animationInProcess` would stay true and block later flights.
    if (!vCam || !animMainTargetGate) {
        EndFlight();
        OpenFlightGates();
        Log::Warning("GatesCtrl - vCam or Target gate is null.");
        co_return;
    }

    vCam->SetLookAt(&animMainTargetGate->GetNode());
    vCam->SetFollow(&animMainTargetGate->GetNode());
    vCam->GetNode().SetActive(true);
    GameContext::Instance().Player().GlobalMovementAllow = false;
    co_await Seconds(moveCameraTo);

    OpenFlightGates();
    co_await Seconds(lookAtGateTime);
    EndFlight();
}

void GatesCtrl::OpenFlightGates() const {
    for (const Handle<Gate>& gate : animGates) {
        if (gate) gate->SetOpen(false);
    }
}

void GatesCtrl::EndFlight() {
    if (vCam) vCam->GetNode().SetActive(false);
    GameContext::Instance().Player().GlobalMovementAllow = true;
    animationInProcess = false;
}

}  // namespace Tarvenhold::Classic
