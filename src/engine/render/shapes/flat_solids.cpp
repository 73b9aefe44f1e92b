/*
 * Builds flat-faced solids from points and from faces that refer to them by index. The order of a
 * face's corners decides which way it looks. Box and Gem list their faces in either direction and
 * turn them afterwards, which works because they are convex around the origin. Wedge and Roof are
 * triangles handed to Extrusion, which puts its outline in counter-clockwise order before
 * Triangulate cuts the caps.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "engine/render/shapes/noise.h"
#include "engine/render/shapes/solid.h"

namespace engine::solids {
namespace {

constexpr float kMostCellsASide = 128;

/// For convex solids around the origin, whose faces can be listed in either direction.
void TurnFacesFromCentre(Solid& solid) {
    for (Solid::Face& face : solid.faces) {
        // A normal that points back towards the origin means that the corners run the wrong way
        // round.
        if (glm::dot(solid.Centre(face), solid.AreaNormal(face)) < 0) std::ranges::reverse(face.corners);
    }
}

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle, positive when it runs counter-clockwise: (0, 0), (1,
    // 0), (0, 1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts a counter-clockwise outline into triangles by clipping its ears.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline) {
    // Holds the corners not yet cut off. Each cut removes one, so an outline of n corners gives n
    // - 2 triangles.
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        // The corner between its two neighbours, wrapping at the ends. The size is added before
        // taking 1 away because the index is unsigned.
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<int, 3> corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // An ear turns left and has no other remaining corner inside it or on its edge. Corners
        // are compared by place, so a second one at the same spot as a, b or c does not block it.
        return Turn(a, b, c) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2& p = outline[other];
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // An outline that crosses itself may have no ear: then its last corner has to do.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

Solid Icosahedron() {
    const float golden = (1 + std::sqrt(5.0f)) / 2;
    Solid solid;
    // The signs and the three arrangements give the twelve corners, moved onto the unit sphere.
    for (float a : {-1.0f, 1.0f}) {
        for (float b : {-golden, golden}) {
            for (const Vec3& corner : {Vec3(0, a, b), Vec3(a, b, 0), Vec3(b, 0, a)})
                solid.AddPoint(glm::normalize(corner));
        }
    }
    const auto adjacent = [&](int a, int b) {
        // Neighbours have a dot product of about 0.447 and all other pairs a negative one, so the
        // sign is enough.
        return glm::dot(solid.points[a].position, solid.points[b].position) > 0;
    };
    for (int a = 0; a < 12; ++a) {
        for (int b = a + 1; b < 12; ++b) {
            for (int c = b + 1; c < 12; ++c) {
                // Three corners that are all neighbours of one another form a face, which gives
                // twenty.
                if (adjacent(a, b) && adjacent(b, c) && adjacent(a, c)) solid.AddFace({a, b, c}, a, b + c);
            }
        }
    }
    TurnFacesFromCentre(solid);
    return solid;
}

void SplitTrianglesOnSphere(Solid& solid) {
    // Keyed by the edge with its smaller index first, so that the two triangles on an edge share
    // one middle point and no seam opens.
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b));
        if (isNew) entry->second = solid.AddPoint(glm::normalize(solid.points[a].position + solid.points[b].position));
        return entry->second;
    };
    // The old faces are moved out first, since the loop adds to the same list. Each triangle
    // becomes four with the same winding, so 20 become 80.
    for (const Solid::Face& face : std::exchange(solid.faces, {})) {
        const int a = face.corners[0], b = face.corners[1], c = face.corners[2];
        const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
        solid.AddFace({a, ab, ca}, a, ab);
        solid.AddFace({b, bc, ab}, b, bc);
        solid.AddFace({c, ca, bc}, c, ca);
        solid.AddFace({ab, bc, ca}, ab, bc);
    }
}

}  // namespace

Solid Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // A bevel above half the shortest side would push the points past the middle.
    bevel = std::max(0.0f, std::min({bevel, half.x, half.y, half.z}));

    // A corner's bits are its signs. A bevel splits it into one point for each of the three sides that meet there.
    Solid solid;
    const int pointsACorner = bevel > 0 ? 3 : 1;
    // Without a bevel the remainder is always 0, so all three axes name the same point, and the
    // corner and edge faces below are handed over with repeated corners.
    const auto point = [&](int corner, int axis) { return corner * pointsACorner + axis % pointsACorner; };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < pointsACorner; ++axis) {
            // The point keeps its full extent along its own axis and is drawn in along the other
            // two: a size of 2 with a bevel of 0.2 gives (1, 0.8, 0.8).
            Vec3 extent = half - bevel;
            extent[axis] = half[axis];
            solid.AddPoint(sign * extent);
        }
        solid.AddFace({point(corner, 0), point(corner, 1), point(corner, 2)});
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const int axisBit = 1 << axis, uBit = 1 << u, vBit = 1 << v;
        for (int side : {0, axisBit}) {
            solid.AddFace({point(side, axis), point(side | uBit, axis), point(side | uBit | vBit, axis),
                           point(side | vBit, axis)},
                          axis == 1 ? 1 : 0, axis);
        }
        // The four edges that run along this axis, each a strip between the two sides that meet
        // there.
        for (int edge : {0, uBit, vBit, uBit | vBit}) {
            solid.AddFace({point(edge, u), point(edge, v), point(edge | axisBit, v), point(edge | axisBit, u)});
        }
    }
    TurnFacesFromCentre(solid);
    return solid;
}

Solid Wedge(Vec3 size) {
    const Vec3 half = size / 2.0f;
    Solid solid = Extrusion(std::array{Vec2(-half.z, -half.y), Vec2(half.z, -half.y), Vec2(half.z, half.y)}, size.x);
    // The outline was drawn with z in the place of x. Swapping the two mirrors the solid and so
    // turns its faces inside out, which is why FaceOutwards has to follow.
    for (Solid::Point& point : solid.points) std::swap(point.position.x, point.position.z);
    solid.FaceOutwards();
    return solid;
}

Solid Roof(Vec3 size) {
    const Vec3 half = size / 2.0f;
    // The ridge runs along z, above the middle of the base.
    return Extrusion(std::array{Vec2(-half.x, -half.y), Vec2(half.x, -half.y), Vec2(0, half.y)}, size.z);
}

Solid Gem(Vec3 size, bool fine) {
    Solid solid = Icosahedron();
    if (fine) SplitTrianglesOnSphere(solid);
    // Measured after the split, as the new points reach further: to 1 along each axis, where the
    // first twelve stop at about 0.85.
    solid.Scale(size / (solid.Max() - solid.Min()));
    return solid;
}

Solid Ground(Vec2 size, Vec2 cell, bool irregular) {
    // A whole number of cells has to fill the size, so a cell is only roughly as large as asked:
    // 10 by cells of 3 gives 3 cells of 3.33. The lower limit on the cell prevents a division by
    // zero.
    const Vec2 cells = glm::clamp(glm::round(size / glm::max(cell, Vec2(0.001f))), Vec2(1), Vec2(kMostCellsASide));
    const int columns = static_cast<int>(cells.x), rows = static_cast<int>(cells.y);

    Solid solid;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            Vec2 place(column, row);
            // The remainder is 0 in the first and last column, which stay in place to keep the
            // border straight. The rows below do the same.
            if (irregular && column % columns != 0) place.x += 0.5f * (Noise({column, row, 1}) - 0.5f);
            if (irregular && row % rows != 0) place.y += 0.5f * (Noise({column, row, 2}) - 0.5f);
            place = (place / cells - 0.5f) * size;
            solid.AddPoint({place.x, 0, place.y});
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A row has one more point than it has cells.
            const int first = row * (columns + 1) + column;
            // In this order the normal points up.
            std::vector corners{first, first + columns + 1, first + columns + 2, first + 1};
            if (!irregular) {
                solid.AddFace(corners, row, column);
                continue;
            }
            // The cell is cut from its first corner to its third, so moving the corners on by one
            // picks the other diagonal.
            if (Noise({column, row, 3}) < 0.5f) std::ranges::rotate(corners, corners.begin() + 1);
            solid.AddFace({corners[0], corners[1], corners[2]}, row, column);
            solid.AddFace({corners[0], corners[2], corners[3]}, row, column);
        }
    }
    return solid;
}

Solid Extrusion(std::span<const Vec2> outline, float depth) {
    std::vector<Vec2> ordered(outline.begin(), outline.end());
    const int count = static_cast<int>(ordered.size());
    float area = 0;
    // The sum is twice the signed area, wherever the origin lies. Below zero the outline runs
    // clockwise, which would defeat the ear test and turn the sides inwards.
    for (int i = 0; i < count; ++i) area += Turn(Vec2(0), ordered[i], ordered[(i + 1) % count]);
    if (area < 0) std::ranges::reverse(ordered);

    Solid solid;
    // The front ring comes first, so the point behind i is always i + count.
    for (float z : {depth / 2, -depth / 2}) {
        for (const Vec2& corner : ordered) solid.AddPoint(Vec3(corner, z));
    }
    for (const auto& [a, b, c] : Triangulate(ordered)) {
        solid.AddFace({a, b, c});
        // The back cap is listed in reverse so that it faces away from the front.
        solid.AddFace({c + count, b + count, a + count});
    }
    for (int i = 0; i < count; ++i) {
        // The last side closes the ring: with four corners, side 3 joins 3, 7, 4 and 0.
        const int next = (i + 1) % count;
        solid.AddFace({i, i + count, next + count, next}, 1, i);
    }
    return solid;
}

}  // namespace engine::solids
