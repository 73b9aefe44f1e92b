/*
 * Draws a span of patches with one instanced call. Each patch is one instance, and the vertex
 * shader derives its corners from the vertex index, so there is no vertex buffer. The constructor
 * records the input layout once; Draw then just refills the instance buffer.
 */
#include "engine/render/draw/patch_pass.h"

#include <fmt/format.h>

#include <cstddef>

#include "engine/render/draw/draw_queue.h"
#include "engine/render/draw/shaders.h"

namespace engine {

PatchPass::PatchPass()
    : program(shaders::PatchVertex(), shaders::PatchFragment(), fmt::format("#define STAMP_COUNT {}", kStampCount)),
      stamps(kStampPixels * kStampCount, kStampPixels, gl::Texture::Format::Red, PaintStamps().data()) {
    // The vertex array comes first because it records the inputs, and the buffer before them
    // because each input keeps the buffer bound at that moment.
    layout.Bind();
    instances.Bind();
    gl::InstanceInput(0, 4, gl::Storage::Float, sizeof(Patch), offsetof(Patch, centre));
    gl::InstanceInput(1, 3, gl::Storage::Float, sizeof(Patch), offsetof(Patch, across));
    gl::InstanceInput(2, 3, gl::Storage::Float, sizeof(Patch), offsetof(Patch, ahead));
    gl::InstanceInput(3, 4, gl::Storage::Float, sizeof(Patch), offsetof(Patch, color));
}

void PatchPass::Draw(std::span<const Patch> patches, const View& view, gl::DrawStats& stats) {
    if (patches.empty()) return;
    glEnable(GL_BLEND);
    // Colours count as already multiplied by alpha: alpha 0 purely adds light, alpha 1 covers what
    // lies behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);

    program.Use();
    glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, &view.worldToClip[0][0]);
    stamps.Bind();
    layout.Bind();
    instances.Upload(patches);

    const auto count = static_cast<int>(patches.size());
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    stats.calls += 1;
    stats.triangles += 2 * count;
}

}  // namespace engine
