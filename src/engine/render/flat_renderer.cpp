/*
 * Turns a flat item into a transform and a tinted colour, and lets the derived class add it to one
 * of the queue's lists, unless it is wholly transparent or out of view.
 */
#include "engine/render/flat_renderer.h"

#include "engine/render/draw/draw_queue.h"

namespace engine {

Bounds FlatRenderer::LocalBounds() const {
    const ui::Area area = LocalArea();
    return Bounds::FromCorners({area.min, 0}, {area.max, 0});
}

Bounds FlatRenderer::WorldBounds() const {
    return LocalBounds().Transformed(GetNode().WorldPose().Matrix());
}

void FlatRenderer::Draw(DrawQueue& queue) const {
    const View& view = queue.GetView();
    Pose pose = GetNode().DrawnPose();
    if (faceCamera) pose.rotation = LookRotation(view.forward, view.up);

    const Material::Values& look = DrawnMaterial().Look();
    ui::Paint paint{pose.Matrix(), color * look.color};
    paint.color.a *= look.alpha;
    // Tests the pose about to be drawn, which may differ from the one behind WorldBounds.
    if (paint.color.a > 0 && view.frustum.Intersects(LocalBounds().Transformed(paint.transform))) {
        AddTo(queue.Flats(onTop), paint);
    }
}

}  // namespace engine
