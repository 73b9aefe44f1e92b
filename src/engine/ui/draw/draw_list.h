#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/ui/area.h"
#include "engine/ui/draw/atlas.h"

namespace engine::ui {

class TextLayout;

/// How a shape is put down. Shapes lie in the x-y plane of `transform`, and read well looking along +z.
struct Paint {
    Mat4 transform{1};
    Color color = kWhite;
    float grey = 0;  ///< 1 drains all colour.
};

/// A rim around letters, `width` wide in the text's own units.
struct Outline {
    float width = 0;
    Color color = kBlack;
};

/// Triangles over the shared atlas, in drawing order. Reusing a list allocates nothing.
class DrawList {
public:
    struct Vertex {
        Vec3 position;
        Vec3 uv;            ///< From Tile::At.
        glm::u8vec4 color;  ///< Not premultiplied.
        float contour = 0;  ///< For a glyph, the level of its distance field that is its edge; else 0.
        float grey = 0;
    };

    /// The indices from `firstIndex` up to the next batch's, which share a clip area and so one draw call.
    struct Batch {
        std::uint32_t firstIndex = 0;
        std::optional<Area> clip;
    };

    void Clear();
    /// Confines what follows to an area of the screen.
    void SetClip(const std::optional<Area>& clip);

    void AddSolid(const Paint& paint, const Area& area);
    /// Stretches `part` of a picture, such as `sprite.AtlasTile()`, over the area.
    void AddPicture(const Paint& paint, const Area& area, const Tile& tile, const Area& part = {{0, 0}, {1, 1}});
    /// Keeps the picture's borders (fractions of it) at the widths `edges`, and stretches the rest.
    void AddSliced(const Paint& paint, const Area& area, const Tile& tile, Vec4 borders, Vec4 edges);
    /// The sector of a picture that starts at the top and goes `turns` clockwise; back when negative.
    void AddSector(const Paint& paint, const Area& area, const Tile& tile, float turns);
    /// The layout's box is centred on the origin.
    void AddText(const Paint& paint, const TextLayout& text, const Outline& outline = {});
    /// The text and its rim of `width` in the paint's colour alone: an outline or a shadow.
    void AddSilhouette(const Paint& paint, const TextLayout& text, float width);
    /// `triangles` index `points`.
    void AddMesh(std::span<const Vertex> points, std::span<const std::uint16_t> triangles);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    void AddGlyphs(const Paint& paint, const TextLayout& text, std::optional<float> silhouetteWidth);
    void AddQuad(const Paint& paint, const Area& area, const Tile& tile, const Area& part, float contour, float lean);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches{1};
};

}  // namespace engine::ui
