/*
 * Draws a whole picture: the main camera's world, if there is a camera, and the interface over it.
 * The queue is refilled for each picture, and its layers are then drawn in a fixed order, because
 * each step relies on the depth that earlier ones left behind. All steps add to the same `stats`.
 */
#include "engine/render/draw/frame_drawer.h"

#include "engine/core/statics.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/ui/draw/batcher.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

void Clear(Vec3 color) {
    glViewport(0, 0, Screen::Width(), Screen::Height());
    // `glClear` obeys the depth mask, which the blended layer turns off. Left off, the depth of
    // the last picture would stay.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

void FrameDrawer::Draw() {
    stats = {};
    // Stays empty without a camera, and the interface is drawn all the same.
    std::optional<Mat4> worldToClip;
    if (const Camera* camera = Camera::Main()) {
        Static<RenderWorld>().Collect(*camera, queue);
        worldToClip = queue.GetView().worldToClip;
        Clear(queue.GetView().background);
        DrawWorld();
    } else {
        Clear(Vec3(0));
    }
    ui::Interface::Shared().Draw(worldToClip, stats);
}

void FrameDrawer::DrawWorld() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    meshes.Draw(queue, MeshLayer::Shadowed, stats);
    patches.Draw(queue.Shadows(), queue.GetView(), stats);
    meshes.Draw(queue, MeshLayer::Unshadowed, stats);
    // All that can hide a silhouetted model is in the depth buffer by now, and the model itself not yet.
    glDepthFunc(GL_GREATER);
    meshes.Draw(queue, MeshLayer::Silhouettes, stats);
    glDepthFunc(GL_LEQUAL);
    meshes.Draw(queue, MeshLayer::Silhouetted, stats);
    // After the opaque meshes, which can hide these, and before the blended ones, which are laid
    // over them.
    DrawFlats(false);
    meshes.Draw(queue, MeshLayer::Blended, stats);
    patches.Draw(queue.Particles(), queue.GetView(), stats);
    // Without the test no depth in the buffer can hide the flats on top.
    glDisable(GL_DEPTH_TEST);
    DrawFlats(true);
}

void FrameDrawer::DrawFlats(bool onTop) {
    ui::Batcher::Shared().Draw(queue.Flats(onTop), queue.GetView().worldToClip, stats);
}

}  // namespace engine
