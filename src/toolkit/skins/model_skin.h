#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Oxa {

using SkinRenderer = engine::Handle<engine::SkinnedMeshRenderer>;

/// A model's skin slots, by number. A main skin replaces its slot's default part; sub-skins are worn over it.
/// A number out of range is never an error. An interface that extends this does so with `public virtual`.
class IModelSkin {
public:
    virtual ~IModelSkin() = default;

    /// 0 until a model with these slots has run `Init`.
    virtual int SkinTypesCount() const = 0;
    /// Gives a copy of the template, bound to the model's bones; or nothing, with a warning.
    virtual SkinRenderer EquipSkin(int skinIndex, SkinRenderer skinPrefab, bool isSub) = 0;
    virtual bool HasSkin(int skinIndex) const = 0;
    virtual bool HasSubSkin(SkinRenderer skinnedMeshRenderer) const = 0;
    virtual bool TryGetDefaultRenderer(int skinIndex, SkinRenderer& meshRenderer) const = 0;
    virtual bool TryGetEquipedRenderer(int skinIndex, SkinRenderer& meshRenderer) const = 0;
    /// True when it has added any.
    virtual bool GetSubRenderers(int skinIndex, std::vector<SkinRenderer>& renderersList, bool clearList) const = 0;
    virtual void UnequipSubSkinByMesh(SkinRenderer skinnedMeshRenderer) = 0;
    virtual void UnequipSubSkinByMeshHashcode(int hashcode) = 0;
    /// By its place among all sub-skins, not by slot.
    virtual void UnequipSubSkinByIndex(int skinIndex) = 0;
    virtual void UnequipSkin(int skinIndex) = 0;
    virtual void UnequipAllMainSkins() = 0;
    virtual void UnequipAllSubSkins() = 0;
    virtual void UnequipAll() = 0;
    /// Learns the model's bones, once. Skins equipped before it stay unbound.
    virtual void Init() = 0;
};

}  // namespace Oxa
