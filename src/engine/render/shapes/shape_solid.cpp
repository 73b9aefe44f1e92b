/*
 * Turns a shape's description into at most one bare solid. NamedSolids builds a solid for each
 * kind the shape names, SolidOf checks that exactly one thing was named, and Deform then bends
 * that solid in place. Groups and meshes count towards the check but give an empty solid.
 */
#include "engine/render/shapes/shape_solid.h"

#include <algorithm>

#include "engine/render/shapes/noise.h"
#include "engine/render/shapes/shape.h"

namespace engine {
namespace {

/// Flat things are given as a width, or as a width and a depth.
Vec2 Footprint(Size size) {
    return {size.value.x, size.value.y};
}

// The list may hold none or several solids. The caller relies on its length to reject a shape that
// names two kinds.
std::vector<Solid> NamedSolids(const Shape& shape, solids::Sweep sweep) {
    using namespace solids;
    std::vector<Solid> named;
    if (shape.box) named.push_back(Box(shape.box->value, shape.bevel));
    if (shape.wedge) named.push_back(Wedge(shape.wedge->value));
    if (shape.roof) named.push_back(Roof(shape.roof->value));
    if (shape.sphere) named.push_back(Sphere(shape.sphere->value, sweep));
    if (shape.dome) named.push_back(Dome(shape.dome->value, sweep));
    if (shape.cylinder) named.push_back(Cylinder(shape.cylinder->value, shape.bevel, sweep));
    if (shape.cone) named.push_back(Cone(shape.cone->value, sweep));
    if (shape.capsule) named.push_back(Capsule(shape.capsule->value, sweep));
    if (shape.torus) named.push_back(Torus(shape.torus->value, sweep));
    if (shape.gem) named.push_back(Gem(shape.gem->value, false));
    if (shape.rock) named.push_back(Gem(shape.rock->value, true));
    if (shape.disc) named.push_back(Disc(Footprint(*shape.disc), shape.hole, sweep));
    if (shape.ground) {
        // With neither pattern nor shade, a single cell covers the whole ground.
        const bool isPlain = shape.pattern == Pattern::none && shape.shade.value_or(0) == 0;
        const Vec2 size = Footprint(*shape.ground);
        named.push_back(Ground(size, isPlain ? size : Footprint(shape.cell), shape.pattern == Pattern::patches));
    }
    if (!shape.lathe.empty()) named.push_back(Lathe(shape.lathe, sweep));
    if (!shape.extrude.empty()) named.push_back(Extrusion(shape.extrude, shape.depth));
    if (!shape.tube.empty()) named.push_back(Tube(shape.tube, shape.radius.values, sweep));
    return named;
}

// Height runs from 0 at the lowest point to 1 at the highest, measured before any point moves.
// With a taper of 0.5, a point half-way up is scaled by 0.75 and moved by half the lean.
void Deform(Solid& solid, const Shape& shape) {
    const Vec3 min = solid.Min(), size = solid.Max() - min;
    const Vec2 topScale = Footprint(shape.taper);
    for (Solid::Point& point : solid.points) {
        Vec3& p = point.position;
        const Vec3 bump = Vec3(Noise(p, 1), Noise(p, 2), Noise(p, 3)) - 0.5f;
        // A solid without height would divide by zero here. It counts as all base, so taper and
        // lean leave it alone.
        const float height = size.y > 0 ? (p.y - min.y) / size.y : 0;
        const Vec2 level = Vec2(p.x, p.z) * glm::mix(Vec2(1), topScale, height) + shape.lean * height;
        p = Vec3(level.x, p.y, level.y) + bump * size * shape.rough;
        // Uses the lowest point from before roughening, so a rough solid may rest slightly off y =
        // 0.
        if (shape.on) p.y -= min.y;
    }
}

}  // namespace

Solid SolidOf(const Shape& shape, int sides) {
    std::vector<Solid> named = NamedSolids(shape, {sides, shape.rows, shape.arc});
    const std::size_t kinds = named.size() + (shape.shapes.empty() ? 0 : 1) + (shape.mesh ? 1 : 0);
    if (kinds != 1) shape.source.Fail("a shape is exactly one solid, group or mesh");
    if (named.empty()) return {};

    Deform(named.front(), shape);
    return std::move(named.front());
}

}  // namespace engine
