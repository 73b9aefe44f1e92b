/*
 * Works out the look of a solid's corners. `Style::With` first settles what a shape sets and what
 * it inherits; a `Painter` then starts from the pattern or the style's colour, mixes in the fade
 * and varies the brightness of each face. The painter keeps references to the solid, shape and
 * style, which must outlive it.
 */
#include "engine/render/shapes/paint.h"

#include "engine/render/shapes/noise.h"
#include "engine/render/shapes/shape.h"

namespace engine {
namespace {

/// Faces that meet at a sharper angle than this (about 75 degrees) keep their edge under smooth shading.
constexpr float kCreaseCosine = 0.25f;
constexpr float kCellsAPatch = 2.5f;

Vec4 Pick(const std::vector<Color>& colors, int index) {
    // Wraps around: of three colours, index 4 picks the second. The list must not be empty.
    return ToVec4(colors[static_cast<std::size_t>(index) % colors.size()]);
}

}  // namespace

Style Style::With(const Shape& shape, int variant) const {
    Style style = *this;
    if (shape.color) style.color = ToVec4(*shape.color);
    // Comes after `color`, so the list wins where both are set.
    if (!shape.colors.empty()) style.color = Pick(shape.colors, variant);
    if (!shape.bone.empty()) style.bone = shape.bone;
    style.detail = shape.detail.value_or(detail);
    style.smooth = shape.smooth.value_or(smooth);
    style.tint = shape.tint.value_or(tint);
    style.glow = shape.glow.value_or(glow);
    style.shade = shape.shade.value_or(shade);
    return style;
}

Painter::Painter(const Solid& solid, const Shape& shape, const Style& style)
    : solid(solid), shape(shape), style(style), bottom(solid.Min().y), top(solid.Max().y) {
    if (!style.smooth) return;
    normalsAround.resize(solid.points.size());
    for (const Solid::Face& face : solid.faces) {
        // Area normals shrink with the face; the factor lifts those of tiny faces well away from
        // zero before they are normalized.
        for (int point : face.corners) normalsAround[point].push_back(Normalized(solid.AreaNormal(face) * 1e6f));
    }
}

Vec4 Painter::PatternColor(const Solid::Face& face) const {
    const Vec3 centre = solid.Centre(face);
    const auto byChance = [&](float chance) {
        // With four colours a chance of 0.7 gives 2.8, hence index 2.
        return Pick(shape.colors, static_cast<int>(chance * static_cast<float>(shape.colors.size())));
    };
    switch (shape.pattern) {
        case Pattern::none: break;
        case Pattern::stripes: return Pick(shape.colors, face.row);
        case Pattern::wedges: return Pick(shape.colors, face.column);
        case Pattern::checks: return Pick(shape.colors, face.row + face.column);
        case Pattern::tiles: return byChance(Noise(centre));
        case Pattern::patches:
            return byChance(SmoothNoise(Vec2(centre.x, centre.z) / (shape.cell.value.x * kCellsAPatch)));
    }
    return style.color;
}

Vec4 Painter::ColorAt(const Solid::Face& face, int point) const {
    Vec4 color = PatternColor(face);
    if (shape.fade) {
        const Solid::Point& corner = solid.points[point];
        // A flat solid has no height to fade over, so its points' `along` takes over.
        const float height = top > bottom ? (corner.position.y - bottom) / (top - bottom) : corner.along;
        color = glm::mix(color, ToVec4(*shape.fade), shape.tube.empty() ? height : corner.along);
    }
    if (style.shade == 0) return color;
    // Shade 0.1 and noise 0.75 give a factor of 1.05. Using the face's centre gives its corners
    // the same factor, and alpha is left alone.
    return color * Vec4(Vec3(1 + style.shade * (2 * Noise(solid.Centre(face), 4) - 1)), 1);
}

Vec3 Painter::NormalAt(const Solid::Face& face, int point) const {
    const Vec3 own = Normalized(solid.AreaNormal(face) * 1e6f);
    if (!style.smooth) return own;
    Vec3 sum(0);
    for (const Vec3& other : normalsAround[point]) {
        // Faces of a cube meet at a cosine of 0 and stay sharp; neighbouring sides of a
        // twelve-sided cylinder, at 0.87, blend.
        if (glm::dot(own, other) > kCreaseCosine) sum += other;
    }
    return Normalized(sum);
}

}  // namespace engine
