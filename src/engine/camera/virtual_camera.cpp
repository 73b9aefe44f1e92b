/*
 * Picks the virtual camera to show and works out its shot. Track moves the node after its follow
 * target, turns it to its look-at target and returns the result with any shake. The trailed point
 * is kept in followed, without the offset, as the start for the next step.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_noise.h"
#include "engine/core/statics.h"
#include "engine/scene/time.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

struct EnabledCameras {
    std::vector<VirtualCamera*> oldestFirst;
};

/// In a fixed step the camera is smoothed along with its target; in a frame it has to go where the target is drawn.
Vec3 PositionOf(const Node& target) {
    return Time::InFixedStep() ? target.Position() : target.DrawnPose().position;
}

}  // namespace

VirtualCamera* VirtualCamera::Foremost() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Static<EnabledCameras>().oldestFirst) {
        // On equal priority the camera enabled last wins.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

void VirtualCamera::SetFollow(Node* target) {
    if (follow != target) ForgetLag();
    follow = target;
}

void VirtualCamera::Glide(float seconds) {
    if (!follow || seconds <= 0) return;
    gliding = Gliding{.from = followed.value_or(follow->Position()), .seconds = seconds};
}

void VirtualCamera::ForgetLag() {
    followed.reset();
    gliding.reset();
}

void VirtualCamera::OnEnable() {
    Static<EnabledCameras>().oldestFirst.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Static<EnabledCameras>().oldestFirst, this);
}

CameraShot VirtualCamera::Track(float seconds) {
    Node& node = GetNode();
    if (follow) {
        followed = Trail(PositionOf(*follow), seconds);
        node.SetPosition(*followed + followOffset);
    }
    // Comes after the move, so that the camera aims from its new place.
    if (lookAt) node.LookAt(PositionOf(*lookAt) + lookAtOffset);

    CameraShot shot{node.Position(), node.Rotation(), fieldOfView};
    // The shake goes into the shot and not the node, so it never builds up there.
    if (auto* noise = GetComponent<CameraNoise>()) noise->Shake(shot, seconds);
    return shot;
}

Vec3 VirtualCamera::Trail(Vec3 target, float seconds) {
    if (gliding) {
        gliding->elapsed += seconds;
        const float done = Clamp01(gliding->elapsed / gliding->seconds);
        const Vec3 from = gliding->from;
        if (done >= 1) gliding.reset();
        // The end point is the target's present place, so the glide also meets a moving target.
        return Lerp(from, target, Eased(Ease::InOutSine, done));
    }
    constexpr float kLagLeftAfterDamping = 0.01F;
    // With a damping of 1, 1% of the lag is left after a second, whether in one step or in two
    // halves of 10% each.
    const float lag = damping > 0 ? std::pow(kLagLeftAfterDamping, seconds / damping) : 0;
    return Lerp(target, followed.value_or(target), lag);
}

}  // namespace engine
