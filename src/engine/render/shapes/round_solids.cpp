/*
 * Builds round solids by joining rings of points with quads. Most describe a profile of radius and
 * height, which `Revolve` turns about the y axis and `RevolveToSize` stretches to the wanted width
 * and depth; a tube instead sets its rings along a smoothed path. The order of the profile's
 * points decides which way faces look, so profiles run up the outside, and `Lathe`, whose profile
 * comes from its caller, has its faces turned afterwards.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/shapes/solid.h"

namespace engine::solids {
namespace {

constexpr float kOnAxis = 1e-5f;

using Ring = std::vector<int>;

float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

bool IsWhole(Sweep sweep) {
    return sweep.degrees >= 360;
}

/// Rings repeat their first point at their end when they are closed.
void Bridge(Solid& solid, const Ring& from, const Ring& to, int row) {
    for (std::size_t i = 0; i + 1 < from.size(); ++i) {
        // Both rings must have equally many points. The ring's position becomes the face's column,
        // which patterns use together with the row.
        solid.AddFace({from[i], from[i + 1], to[i + 1], to[i]}, row, static_cast<int>(i));
    }
}

Ring AddRing(Solid& solid, Vec2 radiusAndHeight, Sweep sweep) {
    const float radius = radiusAndHeight.x, height = radiusAndHeight.y;
    // On the axis one point is repeated to the ring's full length, so `Bridge` needs no special
    // case and its quads narrow to triangles.
    if (std::abs(radius) < kOnAxis) return Ring(sweep.sides + 1, solid.AddPoint({0, height, 0}));

    // A whole turn puts a side, not an edge, at the front; a partial one is centred on the front.
    const float span = glm::radians(std::min(sweep.degrees, 360.0f));
    // Four sides start at 45 degrees, which leaves a flat side facing +z; a sweep of 90 degrees
    // runs from -45 to 45.
    const float start = IsWhole(sweep) ? span * Fraction(1, 2 * sweep.sides) : -span / 2;
    Ring ring;
    for (int i = 0; i <= sweep.sides; ++i) {
        const float angle = start + span * Fraction(i, sweep.sides);
        const bool closes = IsWhole(sweep) && i == sweep.sides;
        // The last entry of a whole turn is the first point again, so smooth shading finds no
        // seam.
        ring.push_back(closes ? ring[0] : solid.AddPoint({radius * std::sin(angle), height, radius * std::cos(angle)}));
    }
    return ring;
}

/// `profile` runs counter-clockwise in the (radius, height) plane: up the outside.
Solid Revolve(std::span<const Vec2> profile, Sweep sweep) {
    Solid solid;
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        // Needs exact equality with the first point, and then shares its ring instead of adding a
        // second one in the same place.
        const bool closesLoop = !rings.empty() && point == profile.front();
        rings.push_back(closesLoop ? rings.front() : AddRing(solid, point, sweep));
    }
    for (std::size_t i = 1; i < rings.size(); ++i) Bridge(solid, rings[i - 1], rings[i], static_cast<int>(i) - 1);

    if (!IsWhole(sweep)) {
        Ring start, end;
        for (const Ring& ring : rings) {
            start.push_back(ring.front());
            // Reversed against `start`, so that the two cut faces look in opposite directions.
            end.insert(end.begin(), ring.back());
        }
        solid.AddFace(start);
        solid.AddFace(end);
    }
    return solid;
}

/// Revolves a profile drawn for the size's width, and stretches the result to the size's width and depth.
Solid RevolveToSize(std::span<const Vec2> profile, Vec3 size, Sweep sweep) {
    Solid solid = Revolve(profile, sweep);
    // Few sides fall short of the full radius: four reach only 0.71 of it along x, so the solid is
    // stretched by 1.41. A partial sweep is scaled by the profile's width instead and keeps its
    // radius.
    const Vec3 reach = IsWhole(sweep) ? 2.0f * glm::max(solid.Max(), -solid.Min()) : Vec3(size.x);
    solid.Scale({size.x / std::max(reach.x, kOnAxis), 1, size.z / std::max(reach.z, kOnAxis)});
    return solid;
}

/// Angles are in half turns, from the horizontal.
void AppendArc(std::vector<Vec2>& profile, Vec2 centre, Vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        // From -0.5 to 0.5 runs from straight down, through the outside, to straight up.
        const float angle = kPi * glm::mix(from, to, Fraction(i, steps));
        profile.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
}

void AppendLine(std::vector<Vec2>& profile, Vec2 from, Vec2 to, int steps) {
    for (int i = 0; i <= steps; ++i) profile.push_back(glm::mix(from, to, Fraction(i, steps)));
}

int RowsOr(Sweep sweep, int least, int usual) {
    // One row counts as not set, so the usual number applies.
    return std::max(least, sweep.rows > 1 ? sweep.rows : usual);
}

/// A smooth curve through the path's points.
std::vector<Vec3> Smoothed(std::span<const Vec3> path, int stepsAStretch) {
    std::vector<Vec3> curve;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3& b = path[i];
        const Vec3& c = path[i + 1];
        // A Catmull-Rom curve needs a neighbour on either side; at the ends one is made up by
        // continuing the stretch in a straight line.
        const Vec3 a = i > 0 ? path[i - 1] : 2.0f * b - c;
        const Vec3 d = i + 2 < path.size() ? path[i + 2] : 2.0f * c - b;
        for (int step = 0; step < stepsAStretch; ++step) {
            const float t = Fraction(step, stepsAStretch);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // Each stretch leaves out its end, which is the start of the next, so the last point is added
    // here. Three points at 4 steps give 9.
    curve.push_back(path.back());
    return curve;
}

float Sample(std::span<const float> values, float along) {
    const float place = along * static_cast<float>(values.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // Of three radii, 0.75 lands at 1.5, halfway between the second and third. The limit on the
    // index matters at 1, where no next value exists.
    return glm::mix(values[before], values[std::min(before + 1, values.size() - 1)], glm::fract(place));
}

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    return glm::length(vector) > kOnAxis ? glm::normalize(vector) : fallback;
}

}  // namespace

Solid Sphere(Vec3 size, Sweep sweep) {
    std::vector<Vec2> profile;
    AppendArc(profile, Vec2(0), Vec2(size) / 2.0f, -0.5f, 0.5f, RowsOr(sweep, 2, sweep.sides * 2 / 3));
    return RevolveToSize(profile, size, sweep);
}

Solid Dome(Vec3 size, Sweep sweep) {
    std::vector profile{Vec2(0, -size.y / 2)};
    // The arc is centred on the base and rises by the full height; the profile's first point, on
    // the axis, closes the bottom.
    AppendArc(profile, profile[0], {size.x / 2, size.y}, 0, 0.5f, RowsOr(sweep, 2, (sweep.sides + 1) / 3));
    return RevolveToSize(profile, size, sweep);
}

Solid Cylinder(Vec3 size, float bevel, Sweep sweep) {
    const Vec2 half = Vec2(size) / 2.0f;
    // A bevel beyond half the width or height would make the profile cross itself.
    bevel = std::max(0.0f, std::min({bevel, half.x, half.y}));
    std::vector profile{Vec2(0, -half.y)};
    if (bevel > 0) profile.emplace_back(half.x - bevel, -half.y);
    AppendLine(profile, {half.x, bevel - half.y}, {half.x, half.y - bevel}, sweep.rows);
    if (bevel > 0) profile.emplace_back(half.x - bevel, half.y);
    profile.emplace_back(0, half.y);
    return RevolveToSize(profile, size, sweep);
}

Solid Cone(Vec3 size, Sweep sweep) {
    std::vector profile{Vec2(0, -size.y / 2)};
    AppendLine(profile, {size.x / 2, -size.y / 2}, {0, size.y / 2}, sweep.rows);
    return RevolveToSize(profile, size, sweep);
}

Solid Capsule(Vec3 size, Sweep sweep) {
    // Ends are as high as half the width, but take at most 99% of the height, so that a little
    // shaft separates the two arcs.
    const Vec2 radii(size.x / 2, std::min(size.x, size.y * 0.99f) / 2);
    const float shaft = size.y / 2 - radii.y;
    const int steps = std::max(2, (sweep.sides + 1) / 4);
    std::vector<Vec2> profile;
    AppendArc(profile, {0, -shaft}, radii, -0.5f, 0, steps);
    for (int i = 1; i < sweep.rows; ++i)
        profile.emplace_back(radii.x, glm::mix(-shaft, shaft, Fraction(i, sweep.rows)));
    AppendArc(profile, {0, shaft}, radii, 0, 0.5f, steps);
    return RevolveToSize(profile, size, sweep);
}

Solid Torus(Vec3 size, Sweep sweep) {
    std::vector<Vec2> profile;
    AppendArc(profile, {(size.x - size.y) / 2, 0}, Vec2(size.y / 2), 0, 2, RowsOr(sweep, 3, 6));
    // Rounding leaves the end of the circle slightly off its start, and `Revolve` closes the loop
    // only for equal points.
    profile.back() = profile.front();
    return RevolveToSize(profile, size, sweep);
}

Solid Disc(Vec2 size, float hole, Sweep sweep) {
    std::vector<Vec2> profile;
    // Runs from the rim inwards, which makes the face look up. `hole` is a fraction of the radius.
    AppendLine(profile, {size.x / 2, 0}, {hole * size.x / 2, 0}, sweep.rows);
    return RevolveToSize(profile, {size.x, 0, size.y}, sweep);
}

Solid Lathe(std::span<const Vec2> profile, Sweep sweep) {
    std::vector<Vec2> closed(profile.begin(), profile.end());
    if (profile.front() != profile.back()) {
        // An open profile is led to the axis at both ends, which caps it: (1, 0) to (1, 2) becomes
        // a closed cylinder. One that ends where it began is left as a loop.
        if (profile.front().x > kOnAxis) closed.emplace(closed.begin(), 0, profile.front().y);
        if (profile.back().x > kOnAxis) closed.emplace_back(0, profile.back().y);
    }
    Solid solid = Revolve(closed, sweep);
    solid.FaceOutwards();
    return solid;
}

Solid Tube(std::span<const Vec3> path, std::span<const float> radii, Sweep sweep) {
    // The path needs at least two points, since `last` is a divisor below.
    const std::vector<Vec3> curve = Smoothed(path, sweep.rows);
    const int last = static_cast<int>(curve.size()) - 1;

    Solid solid;
    Ring previous;
    Vec3 heading(0, 0, 1), up(0, 1, 0);
    for (int i = 0; i <= last; ++i) {
        // Each ring takes over its neighbour's sense of up, so that the tube never twists.
        heading = UnitOr(curve[std::min(i + 1, last)] - curve[std::max(i - 1, 0)], heading);
        const Vec3 right = UnitOr(glm::cross(up, heading), Vec3(1, 0, 0));
        up = glm::cross(heading, right);

        const float along = Fraction(i, last);
        const float radius = Sample(radii, along);
        // Kept as an index because adding points may move the vector's storage.
        const auto firstPoint = static_cast<std::ptrdiff_t>(solid.points.size());
        const Ring ring = AddRing(solid, {radius, 0}, {.sides = sweep.sides});
        for (Solid::Point& point : std::span(solid.points.begin() + firstPoint, solid.points.end())) {
            // `AddRing` makes a flat ring about the y axis; its x now goes along `up` and its z
            // along `right`, which turns it to face the heading.
            point = {curve[i] + up * point.position.x + right * point.position.z, along};
        }

        const auto tip = [&](float way) {
            return Ring(ring.size(), solid.AddPoint(curve[i] + heading * (way * 0.6f * radius), along));
        };
        // The first ring is joined to a tip 0.6 radii behind it. Tips share the row of the stretch
        // beside them, so stripes do not gain an extra band.
        Bridge(solid, i == 0 ? tip(-1) : previous, ring, std::max(i - 1, 0));
        if (i == last) Bridge(solid, ring, tip(1), i - 1);
        previous = ring;
    }
    return solid;
}

}  // namespace engine::solids
