/*
 * Collects what one picture shows as plain data, before any GL call. `Begin` empties the queue and
 * sets the view, which the Add methods use for depth, culling and fog, so it must come first.
 * `Sort` then builds a list of pointers into `meshes`, and `Meshes` cuts one layer out of it. A
 * mesh added after `Sort` may move the others in memory and leave those pointers dangling.
 */
#include "engine/render/draw/draw_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Clears the roads and rugs that are laid on a ground.
constexpr float kShadowLift = 0.04f;
/// How much of a true shadow's length a blob reaches out.
constexpr float kShadowLean = 0.45f;

MatrixRows RowsOf(const Mat4& matrix) {
    // glm stores columns, so the transpose makes each row one vector. The fourth row of an affine
    // matrix is 0, 0, 0, 1 and can be dropped.
    const Mat4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

}  // namespace

void DrawQueue::Begin(const View& newView) {
    view = newView;
    silhouette.reset();
    meshes.clear();
    order.clear();
    bones.clear();
    shadows.clear();
    particles.clear();
    flats.Clear();
    flatsOnTop.Clear();
}

void DrawQueue::AddMesh(const Mesh& mesh, const Material::Values& look, const Mat4& matrix,
                        std::span<const Mat4> palette, bool receivesShadows) {
    const float alpha = look.color.a * look.alpha;
    const bool cut = look.fill < 1;
    // A skinned mesh is placed by its bones and not by `matrix`, so one of them tells whether it
    // is mirrored.
    const MeshDraw::State state{.skinned = !palette.empty(),
                                .glossy = look.gloss > 0,
                                .cut = cut,
                                .additive = look.blend == Blend::additive,
                                .mirrored = glm::determinant(glm::mat3(palette.empty() ? matrix : palette.back())) < 0,
                                .meshId = mesh.InstanceId()};
    // `firstBone` counts the bones queued before this mesh: after meshes of 20 and 30 bones it is
    // 50. It must be read before the mesh's own bones are appended.
    const MeshInstance instance{.rows = RowsOf(matrix),
                                .tint = Vec4(Vec3(ToVec4(look.color)), std::clamp(alpha, 0.0f, 1.0f)),
                                .flash = Vec4(Vec3(ToVec4(look.flashColor)), std::clamp(look.flash, 0.0f, 1.0f)),
                                .glow = std::clamp(look.glow, 0.0f, 1.0f),
                                .rim = look.rim,
                                .gloss = look.gloss,
                                .fill = look.fill > 0 ? look.fill : -1,
                                .firstBone = static_cast<float>(bones.size()),
                                .fog = look.fog ? 1.0f : 0.0f};
    for (const Mat4& bone : palette) bones.push_back(RowsOf(bone));

    // Later tests win: a see-through mesh is Blended even while a silhouette is set, and still
    // leaves its silhouette.
    MeshLayer layer = receivesShadows ? MeshLayer::Shadowed : MeshLayer::Unshadowed;
    if (silhouette) layer = MeshLayer::Silhouetted;
    if (look.blend != Blend::opaque || alpha < 1) layer = MeshLayer::Blended;
    const float along = view.DepthOf(matrix[3]);
    // A NaN has no order, and sorting by it would be undefined behaviour.
    const float depth = std::isnan(along) ? 0 : along;
    meshes.push_back({layer, state, depth, &mesh.Model(), instance});
    if (!silhouette) return;

    // The same shape and bones in a flat colour; gloss and blending make no difference to it.
    MeshDraw::State flat = state;
    flat.glossy = flat.additive = false;
    MeshInstance hidden = instance;
    hidden.tint = Vec4(*silhouette, 1);
    meshes.push_back({MeshLayer::Silhouettes, flat, depth, &mesh.Model(), hidden});
}

void DrawQueue::AddShadow(const Blob& blob, const Mat4& matrix, float strength) {
    if (blob.shape == ShadowShape::none) return;
    const glm::mat3 turn(matrix);
    Vec3 across = Flat(turn * blob.across), ahead = Flat(turn * blob.ahead);

    // Stretched away from the sun, a blob peeps out from under what casts it, even when seen from above.
    const Vec3 away = Flat(-view.toSun) / std::max(view.toSun.y, 0.5f);
    // The length of `turn[1]` is the vertical scale. A height of 0.4 at scale 2 under a sun at 45
    // degrees leans by 0.4 * 2 * 0.45 = 0.36.
    const Vec3 lean = away * (blob.height * glm::length(turn[1]) * kShadowLean);
    const auto stretch = [&](Vec3& side) {
        // Each side grows by half of the lean along it, while the centre moves by all of it. For a
        // lean of 0.36 along one side, the near edge moves by 0.18 and the far edge by 0.54.
        side += Normalized(side) * (0.5f * std::abs(glm::dot(Normalized(side), lean)));
    };
    stretch(across);
    stretch(ahead);

    const Vec3 centre = Vec3(matrix * Vec4(blob.centre, 1)) + lean + Vec3(0, kShadowLift, 0);
    // Half the size of the upright box around the turned rectangle.
    const Vec3 reach = glm::abs(across) + glm::abs(ahead);
    if (!view.frustum.Intersects(Bounds::FromCorners(centre - reach, centre + reach))) return;

    // The share that fog leaves visible: 1 before the fog begins, 0 where it is full.
    const float clear = 1 - std::clamp(view.DepthOf(centre) * view.fog.x + view.fog.y, 0.0f, 1.0f);
    const Stamp stamp = blob.shape == ShadowShape::square ? Stamp::slab : Stamp::blot;
    const Vec4 color = Vec4(Vec3(view.shadow), 1) * (view.shadow.a * strength * clear);
    shadows.push_back({centre, static_cast<float>(stamp), across, ahead, color});
}

void DrawQueue::Sort() {
    // Appends without clearing, so `Sort` may run only once after each `Begin`.
    for (const MeshDraw& draw : meshes) order.push_back(&draw);
    // The last key is the place in `meshes`, which is the order of arrival.
    const auto key = [](const MeshDraw* draw) {
        // Negated, a depth of 9 comes before one of 4. Other layers put 0 here, so that equal
        // states end up side by side.
        return std::tuple(draw->layer, draw->layer == MeshLayer::Blended ? -draw->depth : 0, draw->state, draw);
    };
    std::ranges::sort(order, {}, key);
}

std::span<const MeshDraw* const> DrawQueue::Meshes(MeshLayer layer) const {
    // A binary search, which relies on the layer being the first sort key. Before `Sort` it finds
    // nothing.
    return std::ranges::equal_range(order, layer, {}, &MeshDraw::layer);
}

}  // namespace engine
