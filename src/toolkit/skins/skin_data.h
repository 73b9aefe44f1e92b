#pragma once

#include "engine/content/fields.h"
#include "toolkit/skins/model_skin.h"

namespace Oxa {

class ModelSkinBase;

/// One equipped skin.
struct SkinData {
    /// Stays the same for the copy's life; -1 without one.
    int MeshHashCode() const;
    /// How a tool shows the entry.
    engine::Color Color() const;
    void Unequip() const;

    SkinRenderer mesh;
    engine::Handle<ModelSkinBase> rootSkinCtrl;
    bool isSub = false;
    int skinType = 0;
    ENGINE_FIELDS(SkinData, mesh)
};

}  // namespace Oxa
