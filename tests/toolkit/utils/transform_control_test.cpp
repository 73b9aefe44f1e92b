/*
 * Checks how the two transform controls hold chosen axes of a child while its parent moves, turns
 * and scales. Each test spawns a small hierarchy, changes the parent, runs frames and compares the
 * child's resulting pose. The expected values depend on whether an axis is locked in world or
 * local space; axes that are not locked simply follow the parent.
 */
#include "toolkit/utils/transform_control.h"
#include "toolkit/frame_updates.h"
#include "toolkit/toolkit_app.h"

namespace Oxa {
namespace {

using namespace engine;
using namespace test;

TEST(TransformControl, HoldsLockedAxesWhileTheParentMoves) {
    TestApp app = ToolkitApp({{"Body.yaml", R"(
children:
  - name: Shadow
    components:
      - TransformControlUniversal:
          updateMethod: LateUpdate
          controlPosition: true
          positionAxes: {useY: true, ySpace: World, y: 0, useZ: true, z: 1}
          controlScale: true
          scaleAxes: {useX: true, xSpace: World, x: 1, useY: true, y: 4}
  - name: Level
    components:
      - TransformControlUniversal:
          controlRotation: true
          rotationAxes: {useX: true, xSpace: World, useZ: true, zSpace: World}
)"}});
    Node& body = app.Spawn("Body");
    body.SetLocalPose({{3, 5, 0}, {}, Vec3(2)});
    app.RunFrames();
    // X follows the body at 3 and y is held at world 0. Z is locked locally, so the parent's scale
    // turns 1 into 2.
    EXPECT_THAT(app.Find("Shadow").Position(), IsNear({3, 0, 2}));
    // A world scale of 1 under a parent scaled by 2 needs a local 0.5; y is set locally to 4 and z
    // is untouched.
    EXPECT_THAT(app.Find("Shadow").LocalScale(), IsNear({0.5F, 4, 1}));

    body.SetLocalPose({{}, Euler(30, 90, 10), Vec3(0)});
    app.RunFrames();
    // World pitch and roll are held at zero while the yaw of 90 still comes from the parent, so
    // forward points right and up stays vertical.
    EXPECT_THAT(app.Find("Level").Forward(), IsNear(kRight));
    EXPECT_THAT(app.Find("Level").Up(), IsNear(kUp));
    // With the parent scaled to zero no local x could give a world scale of 1, so the last value,
    // 0.5, has to remain.
    EXPECT_THAT(app.Find("Shadow").LocalScale(), IsNear({0.5F, 4, 1}));
}

TEST(TransformControl, TheOptimizedOneLocksAtOnceAndFindsTheGroundBeyondItsThreshold) {
    TestApp app = ToolkitApp({{"Floor.yaml", "components: [BoxCollider: {size: [10, 2, 10]}]"}, {"Body.yaml", R"(
position: [0, 4, 0]
children:
  - name: Shadow
    components:
      - TransformControlOptimized:
          controlPosition: true
          positionAxes: {useY: true, ySpace: World, y: 2}
          useAutoAlignToGround: true
          targetPosition: ..
          groundLayer: Everything
          rayDistance: 10
          threshold: 2
)"}});
    FrameUpdates::Instance();
    app.Spawn("Floor");
    app.RunFrames();
    Node& body = app.Spawn("Body");
    const Node& shadow = app.Find("Shadow");
    // No frame has run since the spawn, so the lock at world height 2 must already have been
    // applied.
    EXPECT_THAT(shadow.Position(), IsNear({0, 2, 0}));
    body.SetPosition({0, 5, 0});
    app.RunFrames();
    // The box is 2 high around the origin, so its top is at 1; the ground height now replaces the
    // locked 2.
    EXPECT_THAT(shadow.Position(), IsNear({0, 1, 0}));

    shadow.GetComponent<TransformControlOptimized>()->SetEnabled(false);
    body.SetPosition({0, 6, 0});
    app.RunFrames();
    // Once disabled, the shadow keeps its offset of 1 - 5 = -4 from the body and rides along to 6
    // - 4 = 2.
    EXPECT_THAT(shadow.Position(), IsNear({0, 2, 0}));
}

}  // namespace
}  // namespace Oxa
