/*
 * Dresses a rigged model by hanging copies of skin templates on its own skeleton. Init records the
 * model's bones by name, and EquipSkin uses that record to bind each copy. A main skin hides its
 * slot's default part until UnequipSkin destroys the copy and shows the part again, while
 * sub-skins gather in a list of their own and hide nothing.
 */
#include "toolkit/skins/model_skin_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace Oxa {

using namespace engine;

namespace {

std::vector<std::string> BoneNamesOf(const SkinnedMeshRenderer& skin) {
    // A template that is only a renderer has no skeleton of its own; its mesh knows the names.
    const bool isBare = !skin.GetNode().Parent() && skin.GetNode().Children().empty();
    if (isBare && skin.SharedMesh()) return skin.SharedMesh()->BoneNames();
    std::vector<std::string> names;
    // An empty name holds the place of a missing bone, since a skinned mesh refers to its bones by
    // position.
    for (const Handle<Node>& bone : skin.Bones()) names.push_back(bone ? bone->Name() : std::string());
    return names;
}

void DestroyCopy(const SkinRenderer& copy) {
    if (!copy) return;
    // Destruction comes after this frame is drawn, and the skin that follows it is there already.
    copy->GetNode().SetActive(false);
    copy->GetNode().Destroy();
}

}  // namespace

void ModelSkinBase::OnCreate() {
    if (initOnAwake) Init();
}

void ModelSkinBase::Init() {
    if (std::exchange(isInited, true)) return;
    for (const SkinRenderer& part : defaultSkinRenderers) {
        if (!part) continue;
        for (const Handle<Node>& bone : part->Bones()) {
            // When two parts give the same key, the bone of the later part stays.
            if (bone) boneMap[BoneKey(*part, bone->Name())] = bone;
        }
    }
}

// Init and MakeCopy both build their keys here, so a skin is bound only to bones of its default
// part's rig. With several rigs, the bone Hand under a root bone with id 42 becomes 42Hand, and
// DefaultHand without a root bone; with a single rig it stays Hand.
std::string ModelSkinBase::BoneKey(const SkinnedMeshRenderer& defaultPart, const std::string& boneName) const {
    if (!useMultiplyRigSystem) return boneName;
    const Node* rig = defaultPart.RootBone();
    return (rig ? std::to_string(rig->InstanceId()) : "Default") + boneName;
}

SkinRenderer ModelSkinBase::EquipSkin(int skinIndex, SkinRenderer skinPrefab, bool isSub) {
    const SkinRenderer defaultPart = DefaultPart(skinIndex);
    // A slot without a default part cannot be worn, because the copy takes its parent, root bone
    // and bounds from that part.
    if (!defaultPart || !skinPrefab) {
        Log::Warning("Trying to set null prefab on {}. Model name {}", skinIndex, Name());
        return nullptr;
    }
    // Removes the previous copy first. This shows the default part again, so the part is hidden
    // only after the new entry is stored.
    if (!isSub) UnequipSkin(skinIndex);
    const SkinData entry{MakeCopy(*skinPrefab, *defaultPart), this, isSub, skinIndex};
    if (isSub) {
        subSkins.push_back(entry);
    } else {
        // The list may still be empty or shorter than the slots, so it gets its full size before
        // it is indexed.
        equipedSkins.resize(defaultSkinRenderers.size());
        equipedSkins[skinIndex] = entry;
        defaultPart->GetNode().SetActive(false);
    }
    return entry.mesh;
}

SkinnedMeshRenderer* ModelSkinBase::MakeCopy(const SkinnedMeshRenderer& skinPrefab,
                                             const SkinnedMeshRenderer& defaultPart) const {
    SkinnedMeshRenderer* copy = Instantiate(skinPrefab, defaultPart.GetNode().Parent());
    if (overrideLayer) copy->GetNode().SetLayer(skinsLayer.LayerIndex());

    std::vector<Handle<Node>> bones;
    for (const std::string& boneName : BoneNamesOf(skinPrefab)) {
        const auto found = boneMap.find(BoneKey(defaultPart, boneName));
        // An unknown bone stays in the list as an empty handle, so that the bones after it keep
        // their positions.
        bones.push_back(found == boneMap.end() ? nullptr : found->second);
        if (!bones.back()) Log::Warning("Unable to set {} bone to {} SkinnedMeshRenderer", boneName, skinPrefab.Name());
    }
    copy->SetBones(bones);
    copy->SetRootBone(defaultPart.RootBone());
    copy->SetLocalBounds(defaultPart.LocalBounds());
    return copy;
}

SkinRenderer ModelSkinBase::DefaultPart(int skinIndex) const {
    return IsSlot(skinIndex) ? defaultSkinRenderers[skinIndex] : nullptr;
}

SkinRenderer ModelSkinBase::MainSkin(int skinIndex) const {
    // Checked against this list's own size, which can differ from the number of slots until a main
    // skin is equipped.
    return skinIndex >= 0 && skinIndex < std::ssize(equipedSkins) ? equipedSkins[skinIndex].mesh : nullptr;
}

int ModelSkinBase::FindSubSkin(int hashcode) const {
    const auto found = std::ranges::find(subSkins, hashcode, &SkinData::MeshHashCode);
    return found == subSkins.end() ? -1 : static_cast<int>(found - subSkins.begin());
}

bool ModelSkinBase::HasSubSkin(SkinRenderer skinnedMeshRenderer) const {
    // Compares instance ids, so it looks for the copy that EquipSkin returned, not for the
    // template.
    return FindSubSkin(skinnedMeshRenderer->InstanceId()) >= 0;
}

bool ModelSkinBase::TryGetDefaultRenderer(int skinIndex, SkinRenderer& meshRenderer) const {
    meshRenderer = DefaultPart(skinIndex);
    return static_cast<bool>(meshRenderer);
}

bool ModelSkinBase::TryGetEquipedRenderer(int skinIndex, SkinRenderer& meshRenderer) const {
    meshRenderer = MainSkin(skinIndex);
    return static_cast<bool>(meshRenderer);
}

bool ModelSkinBase::GetSubRenderers(int skinIndex, std::vector<SkinRenderer>& renderersList, bool clearList) const {
    // A number that is no slot leaves the caller's list as it was, even when clearList is set.
    if (!IsSlot(skinIndex)) return false;
    if (clearList) renderersList.clear();
    // The list may hold earlier entries: with 2 kept and 1 added, 3 is more than 2 and the answer
    // is true.
    const std::size_t before = renderersList.size();
    for (const SkinData& skin : subSkins) {
        if (skin.skinType == skinIndex && skin.mesh) renderersList.push_back(skin.mesh);
    }
    return renderersList.size() > before;
}

void ModelSkinBase::UnequipSubSkinByMesh(SkinRenderer skinnedMeshRenderer) {
    UnequipSubSkinByMeshHashcode(skinnedMeshRenderer->InstanceId());
}

void ModelSkinBase::UnequipSubSkinByMeshHashcode(int hashcode) {
    // When nothing matches, the index is -1, which UnequipSubSkinByIndex ignores.
    UnequipSubSkinByIndex(FindSubSkin(hashcode));
}

void ModelSkinBase::UnequipSubSkinByIndex(int skinIndex) {
    if (skinIndex < 0 || skinIndex >= std::ssize(subSkins)) return;
    const SkinRenderer copy = subSkins[skinIndex].mesh;
    // The entry leaves the list before its copy is switched off, so code that runs on disabling no
    // longer finds it.
    subSkins.erase(subSkins.begin() + skinIndex);
    DestroyCopy(copy);
}

void ModelSkinBase::UnequipSkin(int skinIndex) {
    if (!HasSkin(skinIndex)) return;
    DestroyCopy(std::exchange(equipedSkins[skinIndex].mesh, nullptr));
    if (const SkinRenderer part = DefaultPart(skinIndex)) part->GetNode().SetActive(true);
}

void ModelSkinBase::UnequipAllMainSkins() {
    for (int slot = 0; slot < std::ssize(equipedSkins); ++slot) UnequipSkin(slot);
}

void ModelSkinBase::UnequipAllSubSkins() {
    // Removes the first entry each time, because the rest move down by one.
    for (std::size_t left = subSkins.size(); left > 0; --left) UnequipSubSkinByIndex(0);
}

void ModelSkinBase::UnequipAll() {
    UnequipAllMainSkins();
    UnequipAllSubSkins();
}

void ModelSkinBase::CheckSubSkinsForNulls() {
    std::erase_if(subSkins, [](const SkinData& skin) { return !skin.mesh; });
}

}  // namespace Oxa
