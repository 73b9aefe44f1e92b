#pragma once

#include <array>
#include <compare>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw/view.h"
#include "engine/render/material.h"
#include "engine/render/stamp.h"
#include "engine/ui/draw/draw_list.h"

namespace engine {

class Mesh;
struct Blob;
struct MeshData;

/// A transform as the shaders read it: three rows.
using MatrixRows = std::array<Vec4, 3>;

/// What may differ between the copies of a mesh that are drawn in one call.
struct MeshInstance {
    MatrixRows rows;
    Vec4 tint;
    Vec4 flash;
    float glow, rim, gloss, fill;
    float firstBone, fog;
};

/// Meshes are drawn in this order; shadows go down after the first group. Silhouettes are drawn where the opaque
/// meshes before them hide a marked model, which comes after them and so covers them wherever it can be seen.
enum class MeshLayer { Shadowed, Unshadowed, Silhouettes, Silhouetted, Blended };

/// One copy of a mesh, waiting to be drawn.
struct MeshDraw {
    /// What must be the same for copies to share a call.
    struct State {
        bool skinned, glossy, cut, additive, mirrored;
        int meshId;
        auto operator<=>(const State&) const = default;
    };

    MeshLayer layer;
    State state;
    float depth;
    const MeshData* mesh;
    MeshInstance instance;
};

/// A stamp on a rectangle in the world: a shadow or a particle.
struct Patch {
    Vec3 centre;
    float stamp;
    Vec3 across;
    Vec3 ahead;
    /// Premultiplied, so that an alpha of zero adds light.
    Vec4 color;
};

/// Everything of the world that one picture shows. It needs no display, and reusing it allocates nothing.
class DrawQueue {
public:
    void Begin(const View& newView);
    const View& GetView() const { return view; }

    /// `palette` moves a skinned mesh into the world, one matrix a bone.
    void AddMesh(const Mesh& mesh, const Material::Values& look, const Mat4& matrix, std::span<const Mat4> palette = {},
                 bool receivesShadows = true);
    /// Lays the blob flat at the height where `matrix` puts its centre.
    void AddShadow(const Blob& blob, const Mat4& matrix, float strength);
    /// While it is set, each mesh added leaves a silhouette of this colour where something opaque hides it.
    void SetSilhouette(std::optional<Vec3> color) { silhouette = color; }
    void AddParticle(const Patch& patch) { particles.push_back(patch); }
    /// For sprites and text: those on top are never hidden by a mesh.
    ui::DrawList& Flats(bool onTop) { return onTop ? flatsOnTop : flats; }

    /// Brings together the meshes that can share a call; blended ones go from far to near.
    void Sort();
    /// In drawing order, once sorted.
    std::span<const MeshDraw* const> Meshes(MeshLayer layer) const;
    std::span<const MatrixRows> Bones() const { return bones; }
    std::span<const Patch> Shadows() const { return shadows; }
    std::span<const Patch> Particles() const { return particles; }

private:
    View view;
    std::optional<Vec3> silhouette;
    std::vector<MeshDraw> meshes;
    std::vector<const MeshDraw*> order;
    std::vector<MatrixRows> bones;
    std::vector<Patch> shadows;
    std::vector<Patch> particles;
    ui::DrawList flats;
    ui::DrawList flatsOnTop;
};

}  // namespace engine
