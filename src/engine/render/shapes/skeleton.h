#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct Bone;
struct MeshVertex;

/// The bones of a mesh at rest, with its chains spelled out.
class Skeleton {
public:
    struct Joint {
        std::string name;
        Mat4 rest;
    };

    /// The joints that move a shape: none, one, or a chain.
    struct Span {
        int first = 0;
        int count = 0;
    };

    explicit Skeleton(std::span<const Bone> bones);

    const std::vector<Joint>& Joints() const { return joints; }

    /// A mirrored copy goes to the twin of a name that ends in L or R. Empty for an unknown name.
    Span Find(std::string_view name, bool mirrored) const;

    /// Shares the vertex between the two joints of `span` that it lies between.
    void Bind(MeshVertex& vertex, Span span) const;

private:
    Span Lookup(std::string_view name) const;
    Vec3 Position(int joint) const { return joints[joint].rest[3]; }

    std::vector<Joint> joints;
    std::vector<std::pair<std::string, Span>> names;
};

}  // namespace engine
