#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/enum.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

/// A corner of a triangle, laid out as the shaders read it. Bytes are fractions of 255, the bones aside.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    std::array<std::uint8_t, 4> color{};
    std::uint8_t glow = 0;
    /// How much the material's colour applies.
    std::uint8_t tint = 0;
    /// Compared with the material's fill.
    std::uint8_t along = 0;
    /// The share of the second bone.
    std::uint8_t weight = 0;
    /// 0 is the renderer's own node; the mesh's bones count from 1.
    std::array<std::uint8_t, 4> bones{};

    bool operator==(const MeshVertex&) const = default;
};

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// A fraction, held between 0 and 1, in 255ths.
inline std::uint8_t ToByte(float fraction) {
    return static_cast<std::uint8_t>(Clamp01(fraction) * 255 + 0.5f);
}

inline std::array<std::uint8_t, 4> ToBytes(Vec4 fractions) {
    return {ToByte(fractions.r), ToByte(fractions.g), ToByte(fractions.b), ToByte(fractions.a)};
}

enum class ShadowShape { none, round, square };
ENGINE_ENUM(ShadowShape, none, round, square)

/// A soft patch of shade on the ground.
struct Blob {
    ShadowShape shape = ShadowShape::round;
    Vec3 centre;
    /// From the centre to two neighbouring sides.
    Vec3 across;
    Vec3 ahead;
    /// How tall the thing above it is: the taller, the further the patch leans away from the sun.
    float height = 0;
};

/// A model ready to be drawn.
struct MeshData {
    /// Triangles that lie close together, so that scenery out of view can be left out.
    struct Chunk {
        Bounds bounds;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    static constexpr int kMostBones = 255;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    /// Empty unless the model is large.
    std::vector<Chunk> chunks;
    std::vector<Blob> shadows;
    /// Takes a point of the model at rest into each bone's space; indexed like `MeshVertex::bones`, as is the next.
    std::vector<Mat4> intoBone;
    /// How far from each bone the vertices reach that it moves; negative when it moves none.
    std::vector<float> boneReach;
};

}  // namespace engine
