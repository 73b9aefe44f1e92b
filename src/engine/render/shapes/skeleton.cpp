/*
 * Lays the joints of all bones out in one list and lets vertices be bound to them. The constructor
 * spells chains out into joints and records names for them, Find turns a name into a span of
 * joints, and Bind writes that span's bone numbers and weights into a vertex.
 */
#include "engine/render/shapes/skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/render/shapes/shape.h"

namespace engine {

Skeleton::Skeleton(std::span<const Bone> bones) {
    for (const Bone& bone : bones) {
        // Comparing with the room that is left, as a signed number, avoids adding to a count that
        // could overflow.
        if (bone.count < 1 || bone.count > MeshData::kMostBones - std::ssize(joints)) {
            throw std::invalid_argument(fmt::format("a mesh has at most {} bones", MeshData::kMostBones));
        }
        // A chain is entered whole before its links: "Tail" with a count of 3 gives "Tail" for all
        // three, then "Tail0", "Tail1" and "Tail2".
        names.push_back({bone.name, {static_cast<int>(joints.size()), bone.count}});
        const Quat rotation = Euler(bone.turn);
        for (int i = 0; i < bone.count; ++i) {
            const std::string name = bone.count > 1 ? fmt::format("{}{}", bone.name, i) : bone.name;
            names.push_back({name, {static_cast<int>(joints.size()), 1}});
            joints.push_back(
                {name, Pose{bone.at + rotation * bone.step * static_cast<float>(i), rotation, Vec3(1)}.Matrix()});
        }
    }
}

Skeleton::Span Skeleton::Lookup(std::string_view name) const {
    const auto found = std::ranges::find_if(names, [&](const auto& entry) { return entry.first == name; });
    return found == names.end() ? Span{} : found->second;
}

Skeleton::Span Skeleton::Find(std::string_view name, bool mirrored) const {
    const Span named = Lookup(name);
    if (!mirrored || !(name.ends_with('L') || name.ends_with('R'))) return named;

    std::string twinName(name);
    twinName.back() = name.back() == 'L' ? 'R' : 'L';
    const Span twin = Lookup(twinName);
    // Without a twin, the mirrored copy stays on the bone that was named.
    return twin.count > 0 ? twin : named;
}

void Skeleton::Bind(MeshVertex& vertex, Span span) const {
    if (span.count == 0) return;
    // Bone numbers start at 1, because 0 stands for the renderer's own node.
    vertex.bones[0] = vertex.bones[1] = static_cast<std::uint8_t>(span.first + 1);

    float nearest = std::numeric_limits<float>::max();
    for (int link = 0; link + 1 < span.count; ++link) {
        const Vec3 start = Position(span.first + link);
        const Vec3 stretch = Position(span.first + link + 1) - start;
        // The lower limit avoids a division by zero when two joints coincide.
        const float reach = glm::dot(vertex.position - start, stretch) / std::max(glm::dot(stretch, stretch), 1e-10f);
        const float share = std::clamp(reach, 0.0f, 1.0f);
        const float distance = glm::distance(vertex.position, start + stretch * share);
        if (distance >= nearest) continue;

        nearest = distance;
        vertex.bones[0] = static_cast<std::uint8_t>(span.first + link + 1);
        vertex.bones[1] = static_cast<std::uint8_t>(span.first + link + 2);
        vertex.weight = ToByte(share);
        // In a span of three joints starting at 2, a vertex half-way along the second stretch gets
        // bones 4 and 5 and an along of (1 + 0.5) / 2 = 0.75.
        vertex.along = ToByte((static_cast<float>(link) + share) / static_cast<float>(span.count - 1));
    }
}

}  // namespace engine
