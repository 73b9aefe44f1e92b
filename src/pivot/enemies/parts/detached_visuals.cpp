/*
 * Makes a pooled copy of a renderer's look, choosing the pool by the renderer's concrete type. A
 * rigid copy needs no more than mesh, material, colour and shadow flags. A skinned one also gets
 * bones of its own from a second pool, placed where the original's bones are at that moment, and
 * gives them back when it is deactivated.
 */
#include "pivot/enemies/parts/detached_visuals.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "toolkit/utils/transform_ex.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

void CopyLook(const ModelRenderer& from, ModelRenderer& to) {
    to.SetReceivesShadows(from.ReceivesShadows());
    to.SetCastsShadows(from.CastsShadows());
    to.SetSharedMesh(from.SharedMesh());
    to.SetSharedMaterial(from.SharedMaterial());
    to.SetColor(from.GetColor());
}

template <class TVisual, class TRenderer>
Handle<ITargetPartDetachedVisual> CopyOf(const TRenderer& renderer) {
    const Handle<TVisual> visual = Oxa::ItemsPool<TVisual>::Instance().GetItem(Vec3(), Quat());
    // The pool may have nothing to give, and the empty handle then goes on to the caller.
    if (visual) visual->Initialize(renderer);
    return visual;
}

}  // namespace

void DetachedVisual_MeshRenderer::CopyRendererSettings(const MeshRenderer& rendererToCopy) {
    CopyLook(rendererToCopy, *m_renderer);
}

void DetachedVisual_SkinnedMeshRenderer::CopyRendererSettings(const SkinnedMeshRenderer& rendererToCopy) {
    CopyLook(rendererToCopy, *m_renderer);
    m_renderer->SetUpdateWhenOffscreen(rendererToCopy.UpdateWhenOffscreen());
    boneNodes.clear();
    // A missing bone still takes up its slot as null, because a skinned mesh refers to its bones
    // by index.
    for (const Handle<Node>& bone : rendererToCopy.Bones()) boneNodes.emplace_back(bone ? FreezeBone(*bone) : nullptr);
    m_renderer->SetBones(boneNodes);
}

Node* DetachedVisual_SkinnedMeshRenderer::FreezeBone(const Node& bone) {
    const auto frozen = Oxa::ItemsPool<PoolableTransform>::Instance().GetItem(bone.Position(), bone.Rotation());
    if (!frozen) return nullptr;
    Node& node = frozen->GetNode();
    // The bone's own parents are not copied, so its scale has to be taken in world terms, like its
    // position and rotation.
    node.SetLocalScale(bone.WorldScale());
    node.SetParent(&GetNode());
    m_myBonesList.push_back(frozen);
    return &node;
}

void DetachedVisual_SkinnedMeshRenderer::OnDeactivated() {
    // The bones are pool items in their own right. If they were kept, the next copy would add its
    // bones to the old ones.
    for (const Handle<PoolableTransform>& bone : m_myBonesList) {
        if (bone) bone->ReturnToPool();
    }
    m_myBonesList.clear();
}

Handle<ITargetPartDetachedVisual> DetachedMeshVisualUtils::Get(const Renderer* rendererToCopy) {
    if (!rendererToCopy) {
        Log::Warning("renderer is null.");
        return nullptr;
    }
    if (const auto* rigid = dynamic_cast<const MeshRenderer*>(rendererToCopy)) {
        return CopyOf<DetachedVisual_MeshRenderer>(*rigid);
    }
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(rendererToCopy)) {
        return CopyOf<DetachedVisual_SkinnedMeshRenderer>(*skinned);
    }
    Log::Info("{} not supported.", ShortTypeName(typeid(*rendererToCopy)));
    return nullptr;
}

}  // namespace Tarvenhold::Pivot
