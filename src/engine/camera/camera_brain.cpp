/*
 * Puts the shot of the foremost virtual camera on the brain's own node and camera, once per
 * update. When the foremost camera changes, SwitchTo either sets up a blend from the last shown
 * shot or cuts. While a blend runs, Blended mixes the old and new shots until the weight reaches
 * 1.
 */
#include "engine/camera/camera_brain.h"

#include "engine/core/statics.h"
#include "engine/debug/gui.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

struct EnabledBrains {
    std::vector<CameraBrain*> oldestFirst;
};

}  // namespace

CameraBrain* CameraBrain::Active() {
    const std::vector<CameraBrain*>& brains = Static<EnabledBrains>().oldestFirst;
    return brains.empty() ? nullptr : brains.front();
}

void CameraBrain::ManualUpdate() {
    VirtualCamera* next = VirtualCamera::Foremost();
    if (!next) return;
    VirtualCamera* previous = live.Get();
    if (next != previous) SwitchTo(*next);

    const float seconds = Time::Delta();
    const CameraShot shot = next->Track(seconds);
    Show(blend ? Blended(shot, seconds) : shot);
    // Raised after Show, so handlers find the new picture in place.
    if (next != previous) CameraActivated.RaiseGuarded(next, previous);
}

void CameraBrain::OnEnable() {
    Static<EnabledBrains>().oldestFirst.push_back(this);
    OnFrame(FrameStage::Cameras).Add(this, &CameraBrain::OnCameraStage);
    Gui::Drawing().Add(this, &CameraBrain::OnGui);
}

void CameraBrain::OnDisable() {
    std::erase(Static<EnabledBrains>().oldestFirst, this);
    OnFrame(FrameStage::Cameras).Remove(this, &CameraBrain::OnCameraStage);
    Gui::Drawing().Remove(this, &CameraBrain::OnGui);
    // With shown empty, the first picture after enabling again is a cut.
    live = nullptr;
    blend.reset();
    shown.reset();
}

void CameraBrain::OnCameraStage() {
    // A scene's first picture may come before its first fixed step.
    if (!manualUpdate || !shown) ManualUpdate();
}

void CameraBrain::OnGui(Gui& gui) {
    if (!useGuiLayout || !live) return;
    // Above the debug console's tab.
    gui.ScrollArea("Camera brain", {0, Gui::Size().y - 88, 140, 40}, [&] { gui.Box(live->Name()); });
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    // Has to be read before the reset. A blend that is interrupted goes on from the last picture
    // as a still shot, since no single camera stands for that mix.
    const bool interrupts = IsBlending();
    blend.reset();
    if (shown && defaultBlend.WeightAt(0) < 1) {
        blend = {.curve = defaultBlend, .fromCamera = interrupts ? nullptr : live, .from = *shown};
    } else {
        GetNode().SkipSmoothing();
    }
    next.ForgetLag();
    // Set last, because the blend above takes the outgoing camera from live.
    live = &next;
}

CameraShot CameraBrain::Blended(const CameraShot& to, float seconds) {
    // The old camera keeps moving during the blend; once it is disabled, its last shot stays.
    if (blend->fromCamera && blend->fromCamera->IsActiveAndEnabled()) blend->from = blend->fromCamera->Track(seconds);
    blend->elapsed += seconds;
    // Copied because the reset below destroys the blend. With EaseInOut over 2 seconds, 0.5
    // seconds give a weight of about 0.16.
    const CameraShot from = blend->from;
    const float weight = blend->curve.WeightAt(blend->elapsed);
    if (weight >= 1) blend.reset();
    return {Lerp(from.position, to.position, weight), Slerp(from.rotation, to.rotation, weight),
            Lerp(from.fieldOfView, to.fieldOfView, weight)};
}

void CameraBrain::Show(const CameraShot& shot) {
    shown = shot;
    GetNode().SetPositionAndRotation(shot.position, shot.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->SetFieldOfView(shot.fieldOfView);
}

}  // namespace engine
