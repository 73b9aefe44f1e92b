#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "toolkit/pool/poolable_component.h"

namespace engine {
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Tarvenhold::Pivot {

/// A copy of a part's look, which a tentacle carries off while the body stays whole.
class ITargetPartDetachedVisual : public virtual Oxa::IPoolableItem {};

/// Base of the pooled copies, one class for each kind of renderer.
template <class TItem, class TRenderer>
class DetachedMeshBase : public Oxa::PoolableComponent<TItem>, public ITargetPartDetachedVisual {
public:
    /// Takes the original's layer, world pose and look.
    void Initialize(const TRenderer& rendererToCopy) {
        const engine::Node& original = rendererToCopy.GetNode();
        this->GetNode().SetLayer(original.Layer());
        this->GetNode().SetLocalPose(original.WorldPose());
        CopyRendererSettings(rendererToCopy);
    }

protected:
    virtual void CopyRendererSettings(const TRenderer& rendererToCopy) = 0;

    engine::Handle<TRenderer> m_renderer;
    ENGINE_FIELDS(DetachedMeshBase, m_renderer)
};

class DetachedVisual_MeshRenderer final : public DetachedMeshBase<DetachedVisual_MeshRenderer, engine::MeshRenderer> {
private:
    void CopyRendererSettings(const engine::MeshRenderer& rendererToCopy) override;
};

/// A bone that stays as it was placed.
class PoolableTransform final : public Oxa::PoolableComponent<PoolableTransform> {};

/// Keeps the pose that the original had when it was copied.
class DetachedVisual_SkinnedMeshRenderer final
    : public DetachedMeshBase<DetachedVisual_SkinnedMeshRenderer, engine::SkinnedMeshRenderer> {
private:
    void CopyRendererSettings(const engine::SkinnedMeshRenderer& rendererToCopy) override;
    void OnDeactivated() override;
    engine::Node* FreezeBone(const engine::Node& bone);

    std::vector<engine::Handle<PoolableTransform>> m_myBonesList;
    std::vector<engine::Handle<engine::Node>> boneNodes;
};

namespace DetachedMeshVisualUtils {

/// From the first template of the fitting pool. Empty, with a log line, when there is none.
engine::Handle<ITargetPartDetachedVisual> Get(const engine::Renderer* rendererToCopy);

}  // namespace DetachedMeshVisualUtils

}  // namespace Tarvenhold::Pivot
