/*
 * Poses a mesh by the nodes that stand for its bones. Bones finds those nodes on first use, BoneAt
 * maps a vertex's bone number to one of them, and both the bounds and the drawing palette are
 * built from that mapping.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace engine {

const std::vector<Handle<Node>>& SkinnedMeshRenderer::Bones() const {
    // The found list is kept, so setting another root bone later does not repeat the search.
    // Setting an empty list does.
    if (!bones.empty() || !SharedMesh()) return bones;
    for (const std::string& boneName : SharedMesh()->BoneNames()) {
        // A missing bone still takes its place in the list, so that later bones keep their
        // numbers.
        bones.emplace_back(FindBone(boneName));
        if (!bones.back()) Log::Warning("{} has no node for the bone {}", Describe(), boneName);
    }
    return bones;
}

Node* SkinnedMeshRenderer::FindBone(std::string_view boneName) const {
    // Searches below the starting node, then below each ancestor in turn, so the closest match
    // wins. A root bone replaces the renderer's node as the start.
    for (Node* scope = rootBone ? rootBone.Get() : &GetNode(); scope; scope = scope->Parent()) {
        if (scope->Name() == boneName) return scope;
        if (Node* found = scope->FindDescendant(boneName)) return found;
    }
    return nullptr;
}

const Node* SkinnedMeshRenderer::BoneAt(std::size_t number) const {
    // Bones() has to run first, as it fills the list that is indexed afterwards.
    return number > 0 && number <= Bones().size() ? bones[number - 1].Get() : nullptr;
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    return localBounds.value_or(SharedMesh() ? SharedMesh()->Model().bounds : Bounds{});
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    return BoundsAt(&Node::WorldPose);
}

Bounds SkinnedMeshRenderer::BoundsAt(PoseOf poseOf) const {
    const auto atRest = [&] { return LocalBounds().Transformed((GetNode().*poseOf)().Matrix()); };
    if (!updateWhenOffscreen || !SharedMesh() || SharedMesh()->Model().vertices.empty()) return atRest();

    const std::vector<float>& reach = SharedMesh()->Model().boneReach;
    Vec3 min(kLargestFloat), max(-kLargestFloat);
    for (std::size_t i = 0; i < reach.size(); ++i) {
        if (reach[i] < 0) continue;
        Bounds moved;
        if (const Node* bone = BoneAt(i)) {
            const Pose& pose = (bone->*poseOf)();
            const Vec3 scale = glm::abs(pose.scale);
            // The box must hold the bone's reach in any rotation, so the largest scale counts for
            // all axes: a reach of 0.5 at scale (1, -2, 1) gives half extents of 1.
            moved = {pose.position, Vec3(reach[i] * std::max({scale.x, scale.y, scale.z}))};
        } else {
            moved = atRest();
        }
        min = glm::min(min, moved.Min());
        max = glm::max(max, moved.Max());
    }
    return Bounds::FromCorners(min, max);
}

void SkinnedMeshRenderer::Draw(DrawQueue& queue) const {
    if (!SharedMesh()) return;
    const Mat4 matrix = GetNode().DrawnMatrix();
    const std::vector<Mat4>& intoBone = SharedMesh()->Model().intoBone;
    palette.resize(intoBone.size());
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const Node* bone = BoneAt(i);
        // Entry 0 has no bone and takes the node's own matrix, as do missing bones.
        palette[i] = bone ? bone->DrawnMatrix() * intoBone[i] : matrix;
    }
    DrawModel(queue, matrix, BoundsAt(&Node::DrawnPose), palette);
}

}  // namespace engine
