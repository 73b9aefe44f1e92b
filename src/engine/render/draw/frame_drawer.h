#pragma once

#include "engine/render/draw/mesh_pass.h"
#include "engine/render/draw/patch_pass.h"

namespace engine {

/// Puts the world and the interface on the bound framebuffer, which has the size of the screen.
/// It is the one part of rendering that needs a GL context, from its construction on.
class FrameDrawer {
public:
    void Draw();
    /// Of the last picture. The triangles are the world's; the calls include the interface's.
    gl::DrawStats Stats() const { return stats; }

private:
    void DrawWorld();
    void DrawFlats(bool onTop);

    DrawQueue queue;
    MeshPass meshes;
    PatchPass patches;
    gl::DrawStats stats;
};

}  // namespace engine
