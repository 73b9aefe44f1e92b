/*
 * Turns pictures, sectors, text and meshes into triangles for the batcher. Pictures and glyphs end
 * in AddQuad, while sectors and meshes append their own vertices; all share the same two vectors,
 * so drawing order is simply the order of the calls. SetClip splits the indices into batches and
 * affects only what is added after it. Clear empties the list but keeps its memory for the next
 * use.
 */
#include "engine/ui/draw/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"

namespace engine::ui {
namespace {

// The typeface is slender even in bold, so every letter is thickened; in ems.
constexpr float kPlainWeight = 0.016f;
constexpr float kBoldWeight = 0.034f;
// Sideways shift for each unit of height: the top of a glyph 10 high moves by 2.
constexpr float kItalicLean = 0.2f;

glm::u8vec4 ToBytes(const Color& color) {
    // The added half makes the cut to a whole byte round to the nearest: 0.5 gives 127.5 + 0.5 =
    // 128.
    const auto byte = [](float value) { return Clamp01(value) * 255 + 0.5f; };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Vec3 Transformed(const Mat4& transform, Vec2 point) {
    // The z column is left out because shapes have z = 0, and w is dropped, so the transform must
    // be affine.
    return Vec3(transform[3] + transform[0] * point.x + transform[1] * point.y);
}

/// Where a hand from the middle of the unit square, `turns` clockwise from the top, meets its edge.
Vec2 OnSquare(float turns) {
    const float angle = turns * 2 * kPi;
    const Vec2 hand(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the hand from the circle out to the square: an
    // eighth of a turn gives (1, 1), the top right corner.
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    // One batch without a clip is kept, since SetClip reads the last batch before it adds any.
    batches.assign(1, {});
}

void DrawList::SetClip(const std::optional<Area>& clip) {
    if (batches.back().clip == clip) return;
    // An empty batch is replaced instead of kept. The one before it may already have the wanted
    // clip and then simply goes on: A with shapes, B with none, then A again leaves a single
    // batch.
    if (batches.back().firstIndex == indices.size()) batches.pop_back();
    if (batches.empty() || batches.back().clip != clip) {
        batches.push_back({static_cast<std::uint32_t>(indices.size()), clip});
    }
}

void DrawList::AddSolid(const Paint& paint, const Area& area) {
    AddPicture(paint, area, Atlas::Shared().White());
}

void DrawList::AddPicture(const Paint& paint, const Area& area, const Tile& tile, const Area& part) {
    if (!area.IsEmpty()) AddQuad(paint, area, tile, part, 0, 0);
}

void DrawList::AddSliced(const Paint& paint, const Area& area, const Tile& tile, Vec4 borders, Vec4 edges) {
    const Area whole{{0, 0}, {1, 1}};
    // For an area from 0 to 100 with side edges of 10, the columns lie at 0, 10, 90 and 100.
    // Slices without width or height, as from an edge of 0, are dropped by AddPicture.
    const Vec2 lines[] = {area.min, area.Inset(edges).min, area.Inset(edges).max, area.max};
    const Vec2 cuts[] = {whole.min, whole.Inset(borders).min, whole.Inset(borders).max, whole.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddPicture(paint, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}, tile,
                       {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
        }
    }
}

void DrawList::AddSector(const Paint& paint, const Area& area, const Tile& tile, float turns) {
    const auto add = [&](Vec2 fraction) {
        // The index goes in first, while the size of `vertices` is still the number of the vertex
        // about to be added.
        indices.push_back(vertices.size());
        vertices.push_back(
            {Transformed(paint.transform, area.At(fraction)), tile.At(fraction), ToBytes(paint.color), 0, paint.grey});
    };
    // An eighth of a turn never passes a corner, so each is one triangle.
    constexpr float kEighth = 0.125f;
    const float extent = std::min(std::abs(turns), 1.0f);
    // A turn of 0.3 gives triangles from 0 to 0.125, 0.125 to 0.25 and 0.25 to 0.3. The sign is
    // put back only on the edge points, which mirrors the sector for negative turns.
    for (float from = 0; from < extent; from += kEighth) {
        add({0.5f, 0.5f});
        add(OnSquare(std::copysign(from, turns)));
        add(OnSquare(std::copysign(std::min(from + kEighth, extent), turns)));
    }
}

void DrawList::AddText(const Paint& paint, const TextLayout& text, const Outline& outline) {
    // The rim goes in first so that the letters cover its inner part, and its alpha is scaled by
    // the paint's so that both fade together.
    if (outline.width > 0) {
        Paint rim = paint;
        rim.color = outline.color;
        rim.color.a *= paint.color.a;
        AddSilhouette(rim, text, outline.width);
    }
    AddGlyphs(paint, text, std::nullopt);
}

void DrawList::AddSilhouette(const Paint& paint, const TextLayout& text, float width) {
    AddGlyphs(paint, text, width);
}

void DrawList::AddGlyphs(const Paint& paint, const TextLayout& text, std::optional<float> silhouetteWidth) {
    Font& font = Font::Shared();
    for (const PlacedGlyph& glyph : text.Glyphs()) {
        const GlyphPicture& picture = font.Picture(glyph.code);
        if (picture.bounds.IsEmpty()) continue;

        Paint ink = paint;
        // A glyph's own colour replaces the paint's for letters only; a silhouette stays in one
        // colour.
        if (glyph.color && !silhouetteWidth) {
            ink.color = *glyph.color;
            ink.color.a *= paint.color.a;
        }
        const float lean = glyph.italic ? kItalicLean : 0;
        // Shifts the bottom edge by its own height from the origin, so that the slant pivots on
        // the origin's height: a bottom at -0.2 em and size 10 moves by 0.2 * -0.2 * 10 = -0.4.
        const Vec2 origin = glyph.origin + Vec2(lean * picture.bounds.min.y * glyph.size, 0);
        // Converts the width to ems, as the weights are: 2 units at size 40 and a shrink of 1 make
        // 0.05.
        const float rim = silhouetteWidth.value_or(0) * text.Shrink() / glyph.size;
        AddQuad(ink, {origin + picture.bounds.min * glyph.size, origin + picture.bounds.max * glyph.size}, picture.tile,
                {{0, 0}, {1, 1}}, Font::ContourAt((glyph.bold ? kBoldWeight : kPlainWeight) + rim), lean);
    }
}

void DrawList::AddMesh(std::span<const Vertex> points, std::span<const std::uint16_t> triangles) {
    // Indices are offset by the vertices already there, so this must come before the insert: with
    // 100 present, index 2 becomes 102.
    for (const std::uint16_t index : triangles) indices.push_back(vertices.size() + index);
    vertices.insert(vertices.end(), points.begin(), points.end());
}

void DrawList::AddQuad(const Paint& paint, const Area& area, const Tile& tile, const Area& part, float contour,
                       float lean) {
    // The corners follow the order of the four calls below: bottom left, top left, top right,
    // bottom right. The two triangles share the diagonal from 0 to 2.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    const glm::u8vec4 color = ToBytes(paint.color);
    const auto add = [&](float x, float y, Vec2 fraction) {
        vertices.push_back({Transformed(paint.transform, {x, y}), tile.At(fraction), color, contour, paint.grey});
    };
    // Corners are taken as they stand: slices that share an edge must not round it differently.
    const float shift = lean * area.Size().y;
    add(area.min.x, area.min.y, part.min);
    // Only the top corners take the shift, which slants the quad while its picture coordinates
    // stay upright.
    add(area.min.x + shift, area.max.y, {part.min.x, part.max.y});
    add(area.max.x + shift, area.max.y, part.max);
    add(area.max.x, area.min.y, {part.max.x, part.min.y});
}

}  // namespace engine::ui
