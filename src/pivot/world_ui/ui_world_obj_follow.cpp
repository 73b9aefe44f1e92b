/*
 * Keeps a piece of interface at an offset from a target node and turns and sizes it by the main
 * camera. Activation finds the camera, moves the node under the world canvas and subscribes Tick,
 * and deactivation unsubscribes it. Init sets the target and places the node at once, without
 * waiting for a tick. Each tick then repeats position and rotation, and scale only if the field
 * asks for it.
 */
#include "pivot/world_ui/ui_world_obj_follow.h"

#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "toolkit/frame_updates.h"
#include "toolkit/utils/transform_ex.h"

namespace Tarvenhold::Pivot {

using namespace engine;

namespace {

constexpr std::uint8_t kFollowOrder = 128;

}  // namespace

void WorldCanvas::OnCreate() {
    if (auto* canvas = GetComponent<ui::Canvas>()) canvas->SetSpace(ui::CanvasSpace::World);
    SingletonComponent::OnCreate();
}

void WorldFollower::OnCreated() {
    // Taken at creation, so that screen-space scaling starts from this size and not from one that
    // an earlier scaling left.
    referenceScale = GetNode().WorldScale();
}

void WorldFollower::OnActivated() {
    mainCam = Camera::Main();
    if (!mainCam) Log::Warning("mainCam == null");
    GetNode().SetParent(&WorldCanvas::Instance().GetNode());
    // Late update comes after the ordinary updates, so the node follows where the target ended up
    // in this frame.
    Oxa::FrameUpdates::Subscribe(Oxa::UpdateType::LateUpdate, kFollowOrder, {this, &WorldFollower::Tick});
}

void WorldFollower::OnDeactivated() {
    Oxa::FrameUpdates::Unsubscribe({this, &WorldFollower::Tick});
}

void WorldFollower::Init(Handle<Node> followed) {
    target = followed;
    GetNode().SetDrawnWith(target);
    UpdatePos();
    UpdateScale();
    UpdateRot();
}

void WorldFollower::Tick() {
    if (!target || !showing) return;
    UpdatePos();
    UpdateRot();
    if (recalculateScaleEachFrame) UpdateScale();
}

void WorldFollower::SetShowing(bool now) {
    // Only the change from hidden to shown needs catching up. The flag is stored before Tick is
    // called, since Tick returns at once while nothing is shown.
    const bool starts = now && !showing;
    showing = now;
    if (!starts) return;
    Tick();
    // Drawn where it is now, not on its way from where it was left.
    GetNode().SkipSmoothing();
}

void WorldFollower::UpdatePos() {
    GetNode().SetPosition(target->Position() + offsetDirection * actualOffsetDist);
}

void WorldFollower::UpdateRot() {
    if (!mainCam) {
        Log::Error("mainCam == null");
        mainCam = Camera::Main();
    }
    const Node& camera = mainCam->GetNode();
    // Points from the camera to the node, so the forward axis looks away from the viewer.
    // ToCameraXZ drops the height and keeps the node upright.
    const Vec3 away = GetNode().Position() - camera.Position();
    switch (rotateMode) {
        case RotateMode::ToCamera: return GetNode().SetRotation(LookRotation(away));
        case RotateMode::ToCameraXZ: return GetNode().SetRotation(LookRotation(Flat(away)));
        case RotateMode::AsCameraRotate: return GetNode().SetRotation(camera.Rotation());
        case RotateMode::None: return GetNode().SetRotation({});
    }
}

void WorldFollower::UpdateScale() {
    actualOffsetDist = offsetDistPerMeter;
    if (enableAutoScale) {
        const float size = target->WorldScale().y;
        // The curve's value is a factor: a base offset of 2 and a value of 1.5 give 3.
        actualOffsetDist *= distOffsetOverTargetScale.Evaluate(size);
        GetNode().SetLocalScale(Vec3(scaleOverTargetScale.Evaluate(size)));
    } else if (enableScreenSpaceScale) {
        // The height that the camera sees at the node's distance: 10 units away with a 90 degree
        // field of view, it is 10 * 2 * tan(45°) = 20. It doubles with the distance, and so does
        // the scale, which keeps the size on the screen.
        const float viewHeight = Distance(GetNode().Position(), mainCam->GetNode().Position()) * 2 *
                                 std::tan(mainCam->FieldOfView() / 2 * kDegreesToRadians);
        Oxa::TransformEx::SetWorldScale(GetNode(), referenceScale * (scaleFactor * viewHeight / Screen::Size().x));
    } else {
        GetNode().SetLocalScale(Vec3(1));
    }
}

}  // namespace Tarvenhold::Pivot
