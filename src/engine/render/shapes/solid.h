#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// Bare polygons over shared points, before they are coloured, shaded or placed.
struct Solid {
    struct Point {
        Vec3 position;
        /// From 0 at the start of a tube to 1 at its tip.
        float along = 0;
    };

    /// A convex polygon, clockwise when seen from outside. Its row and column place it in a colour pattern.
    struct Face {
        std::vector<int> corners;
        int row = 0;
        int column = 0;
    };

    int AddPoint(Vec3 position, float along = 0);
    /// Repeated corners are merged, and what is then no polygon is dropped.
    void AddFace(std::vector<int> corners, int row = 0, int column = 0);

    /// Points outwards; its length is twice the face's area.
    Vec3 AreaNormal(const Face& face) const;
    Vec3 Centre(const Face& face) const;
    Vec3 Min() const;
    Vec3 Max() const;

    void Scale(Vec3 factor);
    /// Turns a closed solid the right way out, whichever way its outline was given.
    void FaceOutwards();

    std::vector<Point> points;
    std::vector<Face> faces;
};

/// The solids that models are composed from. Those with a size are centred on the origin and fill it.
namespace solids {

/// How finely a solid of revolution is cut, and how far round the y axis it goes.
struct Sweep {
    int sides = 8;
    int rows = 1;
    float degrees = 360;
};

Solid Box(Vec3 size, float bevel);
/// A ramp that rises towards +z.
Solid Wedge(Vec3 size);
/// A triangular prism whose ridge runs along z.
Solid Roof(Vec3 size);
Solid Sphere(Vec3 size, Sweep sweep);
Solid Dome(Vec3 size, Sweep sweep);
Solid Cylinder(Vec3 size, float bevel, Sweep sweep);
Solid Cone(Vec3 size, Sweep sweep);
Solid Capsule(Vec3 size, Sweep sweep);
/// Lies flat; its thickness is the size's height.
Solid Torus(Vec3 size, Sweep sweep);
/// Twenty triangles, or eighty when `fine`.
Solid Gem(Vec3 size, bool fine);
/// Faces up. `hole` is a fraction of its width.
Solid Disc(Vec2 size, float hole, Sweep sweep);
/// Faces up, cut into cells; `irregular` makes them uneven triangles.
Solid Ground(Vec2 size, Vec2 cell, bool irregular);
/// `profile` holds (radius, height) pairs; open ends are closed.
Solid Lathe(std::span<const Vec2> profile, Sweep sweep);
/// An outline in the xy plane, which may be concave, thickened along z.
Solid Extrusion(std::span<const Vec2> outline, float depth);
/// `radii` are spread evenly from start to tip. More than one row to a stretch rounds the path's corners.
Solid Tube(std::span<const Vec3> path, std::span<const float> radii, Sweep sweep);

}  // namespace solids
}  // namespace engine
