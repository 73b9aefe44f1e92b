#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/skinned_mesh_renderer.h"
#include "toolkit/skins/skin_data.h"
#include "toolkit/utils/one_layer.h"

namespace Oxa {

/// The half of `ModelSkinComponent` that is the same for every enumeration of slots.
class ModelSkinBase : public engine::Component, public virtual IModelSkin {
public:
    SkinRenderer EquipSkin(int skinIndex, SkinRenderer skinPrefab, bool isSub) override;
    bool HasSkin(int skinIndex) const override { return static_cast<bool>(MainSkin(skinIndex)); }
    bool HasSubSkin(SkinRenderer skinnedMeshRenderer) const override;
    bool TryGetDefaultRenderer(int skinIndex, SkinRenderer& meshRenderer) const override;
    bool TryGetEquipedRenderer(int skinIndex, SkinRenderer& meshRenderer) const override;
    bool GetSubRenderers(int skinIndex, std::vector<SkinRenderer>& renderersList, bool clearList) const override;
    void UnequipSubSkinByMesh(SkinRenderer skinnedMeshRenderer) override;
    void UnequipSubSkinByMeshHashcode(int hashcode) override;
    void UnequipSubSkinByIndex(int skinIndex) override;
    void UnequipSkin(int skinIndex) override;
    void UnequipAllMainSkins() override;
    void UnequipAllSubSkins() override;
    void UnequipAll() override;
    void Init() override;

    /// Forgets the sub-skins whose copies have been destroyed by other means.
    void CheckSubSkinsForNulls();

protected:
    void OnCreate() override;

private:
    bool IsSlot(int skinIndex) const { return skinIndex >= 0 && skinIndex < std::ssize(defaultSkinRenderers); }
    SkinRenderer DefaultPart(int skinIndex) const;
    SkinRenderer MainSkin(int skinIndex) const;
    int FindSubSkin(int hashcode) const;
    std::string BoneKey(const engine::SkinnedMeshRenderer& defaultPart, const std::string& boneName) const;
    engine::SkinnedMeshRenderer* MakeCopy(const engine::SkinnedMeshRenderer& skinPrefab,
                                          const engine::SkinnedMeshRenderer& defaultPart) const;

    bool isInited = false;
    std::unordered_map<std::string, engine::Handle<engine::Node>> boneMap;

    /// One for each slot.
    std::vector<SkinRenderer> defaultSkinRenderers;
    /// By slot; content may leave it out.
    std::vector<SkinData> equipedSkins;
    std::vector<SkinData> subSkins;
    bool initOnAwake = true;
    /// For a model of several rigs whose bones share names: each default part's root bone then marks its rig.
    bool useMultiplyRigSystem = false;
    bool overrideLayer = false;
    OneLayer skinsLayer;
    ENGINE_FIELDS(ModelSkinBase, defaultSkinRenderers, equipedSkins, subSkins, initOnAwake, useMultiplyRigSystem,
                  overrideLayer, skinsLayer)
};

}  // namespace Oxa
