#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/model_renderer.h"

namespace engine {

/// Shows a mesh that bends with a node for each of its bones. What has no bone follows the renderer's own node.
class SkinnedMeshRenderer final : public ModelRenderer {
public:
    /// One for each of the mesh's bone names. Unless content lists them, they are found by those names: under the
    /// root bone, or else under the nearest node from the renderer's own upwards that has them.
    const std::vector<Handle<Node>>& Bones() const;
    void SetBones(std::span<const Handle<Node>> nodes) { bones.assign(nodes.begin(), nodes.end()); }
    Node* RootBone() const { return rootBone.Get(); }
    void SetRootBone(Node* node) { rootBone = node; }

    /// When on, the bounds follow the bones wherever they go. When off they are the local bounds, which is cheaper.
    bool UpdateWhenOffscreen() const { return updateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool on) { updateWhenOffscreen = on; }
    /// In the space of the renderer's node; those of the mesh at rest until they are set.
    Bounds LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds) { localBounds = bounds; }
    Bounds WorldBounds() const override;

private:
    using PoseOf = const Pose& (Node::*)() const;

    void Draw(DrawQueue& queue) const override;
    Node* FindBone(std::string_view boneName) const;
    /// Numbered as the mesh's vertices do it; null for the renderer's own node, and for a bone that is missing.
    const Node* BoneAt(std::size_t number) const;
    Bounds BoundsAt(PoseOf poseOf) const;

    std::optional<Bounds> localBounds;
    mutable std::vector<Mat4> palette;

    mutable std::vector<Handle<Node>> bones;
    Handle<Node> rootBone;
    bool updateWhenOffscreen = true;
    ENGINE_FIELDS(SkinnedMeshRenderer, bones, rootBone, updateWhenOffscreen)
};

}  // namespace engine
