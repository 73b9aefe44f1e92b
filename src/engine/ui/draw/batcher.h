#pragma once

#include <cstddef>

#include "engine/math/math.h"

namespace engine::ui {

class DrawList;

/// Puts draw lists on the bound framebuffer, one call a batch. It must end before its GL context does.
class Batcher {
public:
    Batcher();
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    /// Blends both faces and writes no depth; whether depth is tested is left as the caller set it.
    /// Returns the number of draw calls.
    int Draw(const DrawList& list, const Mat4& toClipSpace);

private:
    void UploadAtlas();

    unsigned program = 0;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    unsigned texture = 0;
    int texturePages = 0;
    std::size_t uploadedPatches = 0;
};

}  // namespace engine::ui
