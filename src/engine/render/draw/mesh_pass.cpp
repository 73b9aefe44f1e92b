/*
 * Draws one layer of the sorted queue in as few calls as it can. `Draw` takes runs of equal copies
 * off the front: `Gather` fills the instances and bones of a run, `ApplyState` sets the program
 * and GL state, and `Uploaded` supplies the mesh's buffers. Programs and mesh buffers are made at
 * first use and kept, while instances and bones are uploaded anew for each call.
 */
#include "engine/render/draw/mesh_pass.h"

#include <fmt/format.h>

#include <cstddef>

#include "engine/render/draw/shaders.h"
#include "engine/render/mesh_data.h"

namespace engine {
namespace {

/// Fits the smallest uniform block that a device may offer.
constexpr std::size_t kPaletteBones = 320;
// 320 bones of 48 bytes take 15360 bytes. A single mesh must always fit, or `Gather` would take
// nothing and `Draw` would never end.
static_assert(kPaletteBones > MeshData::kMostBones && kPaletteBones * sizeof(MatrixRows) <= 16384);

/// How far, as a share of its scale, scenery must stand in front of a model to hide it under a silhouette.
constexpr const char* kAllowance = "0.05";

void DescribeVertices() {
    using enum gl::Storage;
    gl::VertexInput(0, 3, Float, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::VertexInput(1, 3, Float, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    gl::VertexInput(2, 4, UnitByte, sizeof(MeshVertex), offsetof(MeshVertex, color));
    gl::VertexInput(3, 4, UnitByte, sizeof(MeshVertex), offsetof(MeshVertex, glow));
    gl::VertexInput(4, 2, Byte, sizeof(MeshVertex), offsetof(MeshVertex, bones));
}

/// An instance is nothing but floats, read four at a time.
void DescribeInstances() {
    constexpr GLuint kFirstLocation = 5;
    constexpr int kFloats = sizeof(MeshInstance) / sizeof(float);
    // The 26 floats fill locations 5 to 11, the last of them with only two. The shader's inputs
    // must follow the order of the fields in `MeshInstance`.
    for (int first = 0; first < kFloats; first += 4) {
        gl::InstanceInput(kFirstLocation + first / 4, std::min(4, kFloats - first), gl::Storage::Float,
                          sizeof(MeshInstance), first * sizeof(float));
    }
}

void SetView(const gl::Program& program, const View& view) {
    // `glUniform` calls reach the program in use, so `program` must be in use already.
    const auto set = [&](const char* name, Vec3 value) { glUniform3fv(program.Uniform(name), 1, &value.x); };
    glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, &view.worldToClip[0][0]);
    glUniform2fv(program.Uniform("fog"), 1, &view.fog.x);
    set("eye", view.position);
    set("forward", view.forward);
    set("toSun", view.toSun);
    set("sun", view.sun);
    set("sky", view.sky);
    set("bounce", view.bounce);
    set("rimColor", view.rim);
    set("background", view.background);
}

}  // namespace

void MeshPass::Draw(const DrawQueue& queue, MeshLayer layer, gl::DrawStats& stats) {
    const bool blended = layer == MeshLayer::Blended;
    const bool silhouettes = layer == MeshLayer::Silhouettes;
    gl::Switch(GL_BLEND, blended);
    // Blended meshes and silhouettes are tested against depth but leave none, so they hide nothing
    // that is drawn later.
    glDepthMask(!blended && !silhouettes);
    // Other passes use programs of their own between two calls, and the view may have changed, so
    // the first run must set both again.
    programInUse = nullptr;

    for (Draws draws = queue.Meshes(layer); !draws.empty();) {
        const MeshDraw& first = *draws.front();
        draws = draws.subspan(Gather(draws, queue.Bones()));
        ApplyState(first, queue.GetView(), silhouettes);

        const UploadedMesh& mesh = Uploaded(first);
        mesh.layout.Bind();
        // Bound for every call, because `BindChunksInView` puts another index buffer in its place.
        mesh.indices.Bind();
        instanceBuffer.Upload(instances);
        // Chunks are picked for one transform, so several copies in one call are drawn whole.
        const bool isScenery = instances.size() == 1 && !first.mesh->chunks.empty();
        const auto indexCount =
            static_cast<int>(isScenery ? BindChunksInView(first, queue.GetView()) : first.mesh->indices.size());

        const auto copies = static_cast<int>(instances.size());
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, copies);
        stats.calls += 1;
        stats.triangles += indexCount / 3 * copies;
    }
}

// Takes the longest run from the front that shares a state and fits the palette. With 32 bones
// each, ten copies fill it and the eleventh starts the next call. `draws` must not be empty.
std::size_t MeshPass::Gather(Draws draws, std::span<const MatrixRows> bones) {
    const MeshDraw::State state = draws.front()->state;
    const std::size_t bonesEach = state.skinned ? draws.front()->mesh->intoBone.size() : 0;
    instances.clear();
    palette.clear();
    for (const MeshDraw* draw : draws) {
        if (draw->state != state || palette.size() + bonesEach > kPaletteBones) break;
        // Expects `AddMesh` to have been given one matrix for each entry of `intoBone`; with
        // fewer, this would run into the bones of the next mesh.
        const auto own = bones.subspan(static_cast<std::size_t>(draw->instance.firstBone), bonesEach);
        // Changes the copy only, from a place in the queue's bones to one in this palette: with 32
        // bones each, the second copy starts at 32.
        instances.emplace_back(draw->instance).firstBone = static_cast<float>(palette.size());
        palette.insert(palette.end(), own.begin(), own.end());
    }
    if (state.skinned) {
        // The shader's block is declared at full size, and the buffer behind it must not be
        // smaller.
        palette.resize(kPaletteBones);
        paletteBuffer.Upload(palette);
        paletteBuffer.BindToSlot(0);
    }
    return instances.size();
}

void MeshPass::ApplyState(const MeshDraw& draw, const View& view, bool silhouette) {
    const gl::Program& program = ProgramFor(draw.state, silhouette);
    // The view is the same throughout a layer, so it is set only when the program changes.
    if (std::exchange(programInUse, &program) != &program) {
        program.Use();
        SetView(program, view);
    }
    glUniform1f(program.Uniform("handedness"), draw.state.mirrored ? -1 : 1);
    // Mirroring reverses the winding of the triangles; without this the culling would remove the
    // outside.
    glFrontFace(draw.state.mirrored ? GL_CCW : GL_CW);
    // A model cut short shows its inside through the cut.
    gl::Switch(GL_CULL_FACE, !draw.state.cut);
    glBlendFunc(GL_SRC_ALPHA, draw.state.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

const gl::Program& MeshPass::ProgramFor(MeshDraw::State state, bool silhouette) {
    // Each flag is one bit of the index: skinned and cut give 1 + 4 = 5, and all four give 15.
    // Additive and mirrored need no program of their own, as `ApplyState` sets them.
    std::optional<gl::Program>& program = programs[state.skinned + 2 * state.glossy + 4 * state.cut + 8 * silhouette];
    if (!program) {
        std::string defines = fmt::format("#define PALETTE_ROWS {}\n", kPaletteBones * 3);
        if (state.skinned) defines += "#define SKINNED\n";
        if (state.glossy) defines += "#define GLOSSY\n";
        if (state.cut) defines += "#define CUT\n";
        if (silhouette) defines += fmt::format("#define SILHOUETTE\n#define SILHOUETTE_ALLOWANCE {}\n", kAllowance);
        program.emplace(shaders::MeshVertex(), shaders::MeshFragment(), defines);
    }
    return *program;
}

MeshPass::UploadedMesh& MeshPass::Uploaded(const MeshDraw& draw) {
    // Keyed by the mesh's id, so data that changes later under the same id is not uploaded again
    // here.
    const auto [entry, isNew] = uploaded.try_emplace(draw.state.meshId);
    UploadedMesh& mesh = entry->second;
    if (isNew) {
        // Bound first, so that the buffers and inputs that follow are recorded in this layout.
        mesh.layout.Bind();
        mesh.indices.Upload(draw.mesh->indices, GL_STATIC_DRAW);
        mesh.vertices.Upload(draw.mesh->vertices, GL_STATIC_DRAW);
        DescribeVertices();
        // An input keeps the buffer that is bound when it is described, so the vertices had to be
        // described before this one is bound.
        instanceBuffer.Bind();
        DescribeInstances();
    }
    return mesh;
}

std::size_t MeshPass::BindChunksInView(const MeshDraw& draw, const View& view) {
    const MatrixRows& rows = draw.instance.rows;
    // Taking the frustum into the mesh's own space lets each chunk's bounds be tested as they are,
    // with no transform for each. The transpose turns the three rows back into a matrix.
    const Frustum frustum(view.worldToClip * glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1))));
    indicesInView.clear();
    for (const MeshData::Chunk& chunk : draw.mesh->chunks) {
        if (!frustum.Intersects(chunk.bounds)) continue;
        const auto indices = std::span(draw.mesh->indices).subspan(chunk.firstIndex, chunk.indexCount);
        indicesInView.insert(indicesInView.end(), indices.begin(), indices.end());
    }
    // With no chunk in view the count is 0, and the call draws nothing.
    indicesInViewBuffer.Upload(indicesInView);
    return indicesInView.size();
}

}  // namespace engine
