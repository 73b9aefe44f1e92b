#pragma once

#include <cstddef>

#include "engine/math/math.h"
#include "engine/render/gl.h"

namespace engine::ui {

class DrawList;

/// Puts draw lists on the bound framebuffer, one call a batch. Needs a current context.
class Batcher {
public:
    static Batcher& Shared();
    Batcher();

    /// Blends both faces and writes no depth; whether depth is tested is left as the caller set it.
    void Draw(const DrawList& list, const Mat4& toClipSpace, gl::DrawStats& stats);

private:
    void UploadAtlas();

    gl::Program program;
    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer;
    gl::Buffer indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
    gl::Name texture;
    int texturePages = 0;
    std::size_t uploadedPatches = 0;
};

}  // namespace engine::ui
