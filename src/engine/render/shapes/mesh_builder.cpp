/*
 * Flattens a tree of shapes into one list of vertices and triangles. A recursive walk multiplies
 * matrices and merges styles on the way down, and each copy of a shape adds its included mesh, its
 * members, its own solid and then a shadow sized from the vertices that these have just appended.
 * After the walk come the bounds, then the reach of the bones, and last the cut into chunks, which
 * reads the bounds and reorders the indices.
 */
#include "engine/render/shapes/mesh_builder.h"

#include <algorithm>
#include <limits>

#include "engine/render/mesh.h"
#include "engine/render/shapes/paint.h"
#include "engine/render/shapes/placement.h"
#include "engine/render/shapes/shape.h"
#include "engine/render/shapes/shape_solid.h"
#include "engine/render/shapes/skeleton.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 16;
constexpr int kTrianglesWorthChunking = 2000;
constexpr int kChunksASide = 16;
/// A blob fades out towards its rim, so it is made larger than what casts it.
constexpr float kShadowSpread = 1.22f;

/// The root of the mesh that `shape` includes, with those of its defaults replaced that `shape` sets.
Shape Included(const Shape& shape, int variant) {
    Shape root = shape.mesh->Root();
    if (shape.color || !shape.colors.empty()) {
        root.color = shape.colors.empty() ? *shape.color : shape.colors[variant % std::ssize(shape.colors)];
    }
    // In `Style::With` the included root's own values would win over inherited ones, so they are
    // overwritten here to let the including shape decide.
    if (shape.detail) root.detail = shape.detail;
    if (shape.smooth) root.smooth = shape.smooth;
    return root;
}

class Builder {
public:
    explicit Builder(const Skeleton& skeleton) : skeleton(skeleton) {}

    void Add(const Shape& shape, const Style& inherited, const Mat4& parent, int depth);

    MeshData data;

private:
    void AddSolid(const Solid& solid, const Shape& shape, const Style& style, const Mat4& matrix);
    void AddShadow(ShadowShape shape, std::size_t firstVertex, const Mat4& matrix);

    const Skeleton& skeleton;
};

void Builder::Add(const Shape& shape, const Style& inherited, const Mat4& parent, int depth) {
    if (depth > kDeepestNesting) shape.source.Fail("a mesh includes itself");
    // The copies share one solid, so it is made before the loop, by the same rule for detail as in
    // `Style::With`.
    const Solid solid = SolidOf(shape, shape.detail.value_or(inherited.detail));

    for (const Placement& copy : Placements(shape)) {
        const Mat4 matrix = parent * copy.matrix;
        // Taken before anything is added, so that the shadow covers the included mesh and the
        // members as well as the shape's own solid.
        const std::size_t firstVertex = data.vertices.size();
        Style style = inherited.With(shape, copy.variant);
        // A mirror inside a mirrored group cancels out, hence the exclusive or.
        style.mirrored ^= copy.mirrored;

        if (shape.mesh) Add(Included(shape, copy.variant), style, matrix, depth + 1);
        for (const Shape& member : shape.shapes) Add(member, style, matrix, depth + 1);
        AddSolid(solid, shape, style, matrix);
        AddShadow(shape.shadow, firstVertex, matrix);
    }
}

void Builder::AddSolid(const Solid& solid, const Shape& shape, const Style& style, const Mat4& matrix) {
    // Returns before the bone is looked up: a bone set on a mere group is checked when its
    // members, which inherit it, add their solids.
    if (solid.faces.empty()) return;
    const Painter painter(solid, shape, style);
    const Skeleton::Span joints = skeleton.Find(style.bone, style.mirrored);
    if (!style.bone.empty() && joints.count == 0) shape.source.Fail("the mesh has no bone " + std::string(style.bone));
    // The inverse transpose keeps normals at right angles to faces under uneven scaling: doubling
    // x turns (1, 1, 0) into (0.5, 1, 0) before normalizing.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool insideOut = glm::determinant(matrix) < 0;

    // Indices of the vertices made so far from each point. A corner reuses one only if it is equal
    // in full, so hard edges and colour borders keep separate vertices.
    std::vector<std::vector<std::uint32_t>> verticesOfPoint(solid.points.size());
    const auto vertexAt = [&](const Solid::Face& face, int point) {
        MeshVertex vertex{.position = matrix * Vec4(solid.points[point].position, 1),
                          .normal = Normalized(normalMatrix * painter.NormalAt(face, point)),
                          .color = ToBytes(painter.ColorAt(face, point)),
                          .glow = ToByte(style.glow),
                          .tint = ToByte(style.tint ? 1 : 0),
                          .along = ToByte(solid.points[point].along)};
        skeleton.Bind(vertex, joints);
        for (std::uint32_t known : verticesOfPoint[point]) {
            if (data.vertices[known] == vertex) return known;
        }
        data.vertices.push_back(vertex);
        return verticesOfPoint[point].emplace_back(static_cast<std::uint32_t>(data.vertices.size() - 1));
    };

    for (const Solid::Face& face : solid.faces) {
        if (solid.AreaNormal(face) == Vec3(0)) continue;
        // A fan from the first corner: a quad gives 0 1 2 and 0 2 3. A mirroring matrix reverses
        // the winding, so there the order becomes 0 2 1 and 0 3 2.
        for (std::size_t i = 2; i < face.corners.size(); ++i) {
            for (std::size_t corner : {std::size_t{0}, insideOut ? i : i - 1, insideOut ? i - 1 : i}) {
                data.indices.push_back(vertexAt(face, face.corners[corner]));
            }
        }
    }
}

void Builder::AddShadow(ShadowShape shape, std::size_t firstVertex, const Mat4& matrix) {
    if (shape == ShadowShape::none || firstVertex == data.vertices.size()) return;
    // The shape's x axis, flattened onto the ground, lets the shadow turn with the shape. If that
    // axis is vertical nothing is left of it, and the mesh's own x serves instead.
    Vec3 across = Normalized(Vec3(matrix[0].x, 0, matrix[0].z));
    if (across == Vec3(0)) across = Vec3(1, 0, 0);
    const Vec3 ahead(-across.z, 0, across.x);

    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    for (const MeshVertex& vertex : std::span(data.vertices).subspan(firstVertex)) {
        const Vec3 local(glm::dot(vertex.position, across), vertex.position.y, glm::dot(vertex.position, ahead));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    // Half the extent times the spread: vertices 2 units wide give a half width of 1.22.
    const Vec3 middle = (min + max) / 2.0f, half = (max - min) * (kShadowSpread / 2);
    data.shadows.push_back({shape, across * middle.x + ahead * middle.z, across * half.x, ahead * half.z, max.y});
}

Bounds BoundsOf(const MeshData& data, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return {};
    Vec3 min = data.vertices[indices.front()].position, max = min;
    for (std::uint32_t index : indices) {
        min = glm::min(min, data.vertices[index].position);
        max = glm::max(max, data.vertices[index].position);
    }
    return Bounds::FromCorners(min, max);
}

/// Regroups the triangles by the square of the ground that they stand on.
void CutIntoChunks(MeshData& data) {
    std::vector<std::vector<std::uint32_t>> squares(kChunksASide * kChunksASide);
    // The lower limit keeps a flat mesh from dividing by zero.
    const Vec3 min = data.bounds.Min(), size = glm::max(data.bounds.Max() - min, Vec3(0.001f));
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const auto triangle = std::span(data.indices).subspan(i, 3);
        // The first vertex alone decides the square. The far edge comes to 15.99, as 16 would lie
        // beyond the last square.
        const Vec3 place = (data.vertices[triangle[0]].position - min) / size * (kChunksASide - 0.01f);
        auto& square = squares.at(ToInt(place.z) * kChunksASide + ToInt(place.x));
        square.insert(square.end(), triangle.begin(), triangle.end());
    }
    data.indices.clear();
    for (const auto& square : squares) {
        if (square.empty()) continue;
        // Triangles may stick out of their square, so a chunk's bounds are measured from its own
        // triangles. Its first index is the count before they are appended.
        data.chunks.push_back({BoundsOf(data, square), data.indices.size(), square.size()});
        data.indices.insert(data.indices.end(), square.begin(), square.end());
    }
}

void MeasureBones(MeshData& data, const Skeleton& skeleton) {
    // Entry 0 is the identity, so bone n of a vertex is joint n - 1 of the skeleton.
    data.intoBone = {Mat4(1)};
    for (const Skeleton::Joint& joint : skeleton.Joints()) data.intoBone.push_back(glm::inverse(joint.rest));
    // Stays -1 for a bone that no vertex names; otherwise it becomes the distance to the farthest
    // vertex that does.
    data.boneReach.assign(data.intoBone.size(), -1);
    for (const MeshVertex& vertex : data.vertices) {
        for (std::uint8_t bone : {vertex.bones[0], vertex.bones[1]}) {
            const float distance = glm::length(Vec3(data.intoBone[bone] * Vec4(vertex.position, 1)));
            data.boneReach[bone] = std::max(data.boneReach[bone], distance);
        }
    }
}

}  // namespace

MeshData BuildMesh(const Shape& root, const Skeleton& skeleton) {
    Builder builder(skeleton);
    builder.Add(root, {}, Mat4(1), 0);

    MeshData data = std::move(builder.data);
    data.bounds = BoundsOf(data, data.indices);
    MeasureBones(data, skeleton);
    // Chunk bounds are measured at rest and would not hold once bones move the vertices, so a mesh
    // with joints stays whole.
    if (data.TriangleCount() > kTrianglesWorthChunking && skeleton.Joints().empty()) CutIntoChunks(data);
    return data;
}

}  // namespace engine
