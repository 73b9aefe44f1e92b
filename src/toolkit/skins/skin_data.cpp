/*
 * Describes one equipped skin by whether its copy still exists, and passes its removal on to the
 * model that wears it.
 */
#include "toolkit/skins/skin_data.h"

#include "toolkit/skins/model_skin_base.h"

namespace Oxa {

int SkinData::MeshHashCode() const {
    return mesh ? mesh->InstanceId() : -1;
}

engine::Color SkinData::Color() const {
    constexpr engine::Color modifiedMeshColor{0.2F, 0.6470588F, 0.8862745F, 1};
    return mesh ? modifiedMeshColor : engine::kWhite;
}

void SkinData::Unequip() const {
    if (!rootSkinCtrl) return;
    if (isSub) {
        // Without its copy a sub-skin has no id to be found by, so the model drops all such empty
        // entries instead.
        mesh ? rootSkinCtrl->UnequipSubSkinByMeshHashcode(MeshHashCode()) : rootSkinCtrl->CheckSubSkinsForNulls();
    } else if (mesh) {
        rootSkinCtrl->UnequipSkin(skinType);
    }
}

}  // namespace Oxa
