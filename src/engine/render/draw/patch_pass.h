#pragma once

#include <span>

#include "engine/render/gl.h"

namespace engine {

struct Patch;
struct View;

/// Draws any number of shadows or particles in one call.
class PatchPass {
public:
    PatchPass();

    void Draw(std::span<const Patch> patches, const View& view, gl::DrawStats& stats);

private:
    gl::Program program;
    gl::Texture stamps;
    gl::VertexArray layout;
    gl::Buffer instances;
};

}  // namespace engine
