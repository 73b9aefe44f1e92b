/*
 * Lets callers name skin slots by enumeration value, while ModelSkinBase does the work by number.
 * Each typed method casts its value to int and calls the inherited overload, so a value is
 * directly the index of its default part.
 */
#pragma once

#include "engine/core/statics.h"
#include "toolkit/skins/model_skin_base.h"

namespace Oxa {

/// One piece of an outfit.
template <class TSkinType>
struct SkinPreset {
    TSkinType type{};
    bool isSub = false;
    SkinRenderer skinPrefab;
    ENGINE_FIELDS(SkinPreset, type, isSub, skinPrefab)
};

/// Base of a rigged model with one skin slot for each value of `TSkinType`, a described enumeration that counts from 0.
template <class TSkinType>
class ModelSkinComponent : public ModelSkinBase {
public:
    using ModelSkinBase::EquipSkin;
    using ModelSkinBase::GetSubRenderers;
    using ModelSkinBase::HasSkin;
    using ModelSkinBase::TryGetDefaultRenderer;
    using ModelSkinBase::TryGetEquipedRenderer;
    using ModelSkinBase::UnequipSkin;

    int SkinTypesCount() const override { return engine::Static<Slots>().count; }
    void Init() override {
        // Every model writes the same number, since it depends on the enumeration alone, so
        // repeated calls do no harm. The creation step in ModelSkinBase calls Init virtually and
        // so gets here too.
        engine::Static<Slots>().count = static_cast<int>(engine::EnumValues<TSkinType>().size());
        ModelSkinBase::Init();
    }

    SkinRenderer EquipSkin(TSkinType type, SkinRenderer skinPrefab, bool isSub) {
        // The cast picks the inherited overload; the bare value would call this method again. A
        // value of 2 goes to the default part at index 2.
        return EquipSkin(static_cast<int>(type), skinPrefab, isSub);
    }
    void EquipMultiplySkins(const std::vector<SkinPreset<TSkinType>>& presets) {
        // Order matters for main skins: of two presets for the same slot the later one stays,
        // while sub-skins add up.
        for (const auto& preset : presets) EquipSkin(preset.type, preset.skinPrefab, preset.isSub);
    }
    void UnequipSkin(TSkinType type) { UnequipSkin(static_cast<int>(type)); }
    bool HasSkin(TSkinType type) const { return HasSkin(static_cast<int>(type)); }
    bool TryGetDefaultRenderer(TSkinType type, SkinRenderer& meshRenderer) const {
        return TryGetDefaultRenderer(static_cast<int>(type), meshRenderer);
    }
    bool TryGetEquipedRenderer(TSkinType type, SkinRenderer& meshRenderer) const {
        return TryGetEquipedRenderer(static_cast<int>(type), meshRenderer);
    }
    bool GetSubRenderers(TSkinType type, std::vector<SkinRenderer>& renderersList, bool clearList) const {
        return GetSubRenderers(static_cast<int>(type), renderersList, clearList);
    }

private:
    /// Shared by all models of this enumeration.
    struct Slots {
        int count = 0;
    };
};

}  // namespace Oxa
