#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw/draw_queue.h"
#include "engine/render/gl.h"

namespace engine {

/// Draws the queue's meshes, with one call for all the neighbouring copies of a mesh.
class MeshPass {
public:
    void Draw(const DrawQueue& queue, MeshLayer layer, gl::DrawStats& stats);

private:
    struct UploadedMesh {
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    };

    using Draws = std::span<const MeshDraw* const>;

    /// Takes as many draws from the front as fit into one call, and returns how many that is.
    std::size_t Gather(Draws draws, std::span<const MatrixRows> bones);
    void ApplyState(const MeshDraw& draw, const View& view, bool silhouette);
    const gl::Program& ProgramFor(MeshDraw::State state, bool silhouette);
    UploadedMesh& Uploaded(const MeshDraw& draw);
    /// Binds the indices of the chunks in view, and returns how many they are.
    std::size_t BindChunksInView(const MeshDraw& draw, const View& view);

    std::array<std::optional<gl::Program>, 16> programs;
    const gl::Program* programInUse = nullptr;
    std::unordered_map<int, UploadedMesh> uploaded;

    std::vector<MeshInstance> instances;
    std::vector<MatrixRows> palette;
    std::vector<std::uint32_t> indicesInView;
    gl::Buffer instanceBuffer;
    gl::Buffer paletteBuffer{GL_UNIFORM_BUFFER};
    gl::Buffer indicesInViewBuffer{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace engine
