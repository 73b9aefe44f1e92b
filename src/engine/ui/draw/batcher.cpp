/*
 * Draws a draw list with OpenGL from one vertex buffer, one index buffer and one array texture.
 * Draw first brings the texture up to date with the shared atlas, then uploads the list and issues
 * a call for each batch that has indices, under that batch's scissor. The texture and the count of
 * uploaded patches live on between draws, so normally only new patches are sent.
 */
#include "engine/ui/draw/batcher.h"

#include "engine/core/statics.h"
#include "engine/input/screen.h"
#include "engine/ui/draw/draw_list.h"

namespace engine::ui {
namespace {

// Vertex colours arrive with plain alpha and are premultiplied here, to match the atlas pixels and
// the blend function.
constexpr std::string_view kVertexShader = R"(
uniform mat4 toClipSpace;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inContourAndGrey;
out highp vec3 uv;
out vec4 color;
flat out vec2 contourAndGrey;

void main() {
    gl_Position = toClipSpace * vec4(position, 1.0);
    uv = inUv;
    color = vec4(inColor.rgb * inColor.a, inColor.a);
    contourAndGrey = inContourAndGrey;
})";

// With a contour above 0, the texel's alpha is a distance field: its difference from the contour,
// divided by its change per screen pixel, gives an edge about one pixel soft at any scale. The
// floor of 0.002 prevents a division by zero where the field is flat. With a contour of 0 the
// texel is used as a plain picture.
constexpr std::string_view kFragmentShader = R"(
precision highp float;
uniform mediump sampler2DArray atlas;
in highp vec3 uv;
in vec4 color;
flat in vec2 contourAndGrey;
out vec4 result;

void main() {
    vec4 texel = texture(atlas, uv, -0.3);
    float slope = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 0.002);
    float ink = clamp((texel.a - contourAndGrey.x) / slope + 0.5, 0.0, 1.0) * step(0.02, texel.a);
    result = color * (contourAndGrey.x > 0.0 ? vec4(ink) : texel);
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), contourAndGrey.y);
})";

gl::Name NewTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return {id, [](GLuint name) { glDeleteTextures(1, &name); }};
}

void Upload(const Atlas::Patch& patch) {
    // A copy, since the loop replaces it with its half at each level while the atlas keeps the
    // full picture for later uploads.
    Bitmap bitmap = patch.bitmap;
    for (int level = 0; level < Atlas::kMipLevels; ++level) {
        if (level > 0) bitmap = Halved(bitmap);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, patch.x >> level, patch.y >> level, patch.page, bitmap.width,
                        bitmap.height, 1, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

void Clip(const std::optional<Area>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 low(glm::round(glm::clamp(clip->min, Vec2(0), Screen::Size())));
    // Clamping to `low` turns an inverted area into one of no size; glScissor rejects negative
    // sizes.
    const glm::ivec2 high(glm::round(glm::clamp(clip->max, Vec2(low), Screen::Size())));
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

Batcher& Batcher::Shared() {
    return Static<Batcher>();
}

Batcher::Batcher() : program(kVertexShader, kFragmentShader), texture(NewTexture()) {
    using Vertex = DrawList::Vertex;
    // The vertex array records the buffer that is bound when an attribute is set, so both are
    // bound first.
    vertexArray.Bind();
    vertexBuffer.Bind();
    gl::VertexInput(0, 3, gl::Storage::Float, sizeof(Vertex), offsetof(Vertex, position));
    gl::VertexInput(1, 3, gl::Storage::Float, sizeof(Vertex), offsetof(Vertex, uv));
    gl::VertexInput(2, 4, gl::Storage::UnitByte, sizeof(Vertex), offsetof(Vertex, color));
    // Two floats are read from here, so `grey` must stay right behind `contour` in Vertex.
    gl::VertexInput(3, 2, gl::Storage::Float, sizeof(Vertex), offsetof(Vertex, contour));
}

void Batcher::Draw(const DrawList& list, const Mat4& toClipSpace, gl::DrawStats& stats) {
    if (list.Indices().empty()) return;
    UploadAtlas();
    program.Use();
    glUniformMatrix4fv(program.Uniform("toClipSpace"), 1, GL_FALSE, &toClipSpace[0][0]);
    // The index buffer's binding is part of the vertex array's state, so the array is bound before
    // the indices are uploaded.
    vertexArray.Bind();
    vertexBuffer.Upload(list.Vertices());
    indexBuffer.Upload(list.Indices());
    glEnable(GL_BLEND);
    // The source factor is one because the shader's colour is already multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);

    stats.triangles += list.Indices().size() / 3;
    const auto batches = list.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const std::size_t first = batches[i].firstIndex;
        const std::size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : list.Indices().size();
        // A batch is empty when a clip was set and nothing was drawn after it.
        if (first == end) continue;
        Clip(batches[i].clip);
        // The offset is in bytes: a batch that starts at index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, end - first, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(GLuint)));
        ++stats.calls;
    }
    // Scissor and depth mask also limit glClear, so leaving them set would spoil later clears.
    Clip(std::nullopt);
    glDepthMask(GL_TRUE);
}

void Batcher::UploadAtlas() {
    const Atlas& atlas = Atlas::Shared();
    glActiveTexture(GL_TEXTURE0);
    // Storage from glTexStorage3D cannot grow, so a new page needs a new texture, and the count
    // returns to 0 to send every patch again.
    if (texturePages < atlas.PageCount()) {
        texturePages = atlas.PageCount();
        uploadedPatches = 0;
        texture = NewTexture();
        glBindTexture(GL_TEXTURE_2D_ARRAY, texture.Id());
        glTexStorage3D(GL_TEXTURE_2D_ARRAY, Atlas::kMipLevels, GL_RGBA8, Atlas::kPageSize, Atlas::kPageSize,
                       texturePages);
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture.Id());
    while (uploadedPatches < atlas.Patches().size()) Upload(atlas.Patches()[uploadedPatches++]);
}

}  // namespace engine::ui
