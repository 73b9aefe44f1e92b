/*
 * Turns animation events into effects at a character's bones. An event is parsed into a bone, an
 * effect and an attach flag, which RunEffect checks before it spawns from the pool. A hit effect
 * takes the same path, but is stored by SetHitVFX and spawned by OnRunHitVFX.
 */
#include "events/local/components/character_vfx_component.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/particle_system.h"
#include "toolkit/pool/raw_fx_pool.h"

using namespace engine;

namespace Oxa::inline Events {

namespace {

int ParseBone(std::string_view text) {
    // "L_Hand" becomes "LHand", which is bone 0. Plain numbers work too, so "3" is RLeg. Anything
    // else gives -1, which GetBoneById turns down with a warning.
    const std::string name = Replace(text, "_", "");
    if (const auto bone = ParseEnum<CharacterVFXComponent::Bones>(name)) return static_cast<int>(*bone);
    const std::optional<std::int64_t> number = ParseInteger(name);
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : -1;
}

}  // namespace

void CharacterVFXComponent::OnCreate() {
    // Must keep the order of `Bones`, whose values index this array.
    bones = {lHand, rHand, lLeg, rLeg, charRoot};
}

void CharacterVFXComponent::OnAnimationEvent(const AnimationEvent& event) {
    if (event.function == "_spawnVFX") RunEffect(ParseVFXData(event));
}

CharacterVFXComponent::SpawnVFXData CharacterVFXComponent::ParseVFXData(const AnimationEvent& event) {
    return {ParseBone(event.text), event.integer, event.number == 1};
}

void CharacterVFXComponent::RunEffect(SpawnVFXData vFXData) {
    if (vFXData.effectID < 0 || vFXData.effectID >= std::ssize(particles)) {
        return Log::Warning("Can't run FX, because effectID:{} is out of arrays bounds", vFXData.effectID);
    }
    Node* bone = GetBoneById(vFXData.boneID);
    const Handle<ParticleSystem> particle = particles[vFXData.effectID];
    if (!bone || !particle) return;
    const Handle<Node> effect =
        RawFXPool::Instance().UniversalSpawnParticle(particle, bone->Position(), bone->Rotation());
    if (effect && vFXData.setParent) effect->SetParent(bone);
    // Recorded even when the pool returned no effect.
    LastSpawnFXBone = bone;
}

void CharacterVFXComponent::SetHitVFX(SpawnVFXData vFXData) {
    hitFX = vFXData;
    hitFxReady = true;
    // Looked up now as well, so a bad bone number warns here and leaves this null.
    LastHitFXBone = GetBoneById(vFXData.boneID);
}

void CharacterVFXComponent::OnRunHitVFX() {
    if (hitFxReady) RunEffect(hitFX);
}

Node* CharacterVFXComponent::GetBoneById(int boneID) const {
    if (boneID >= 0 && boneID < std::ssize(bones)) return bones[boneID].Get();
    Log::Warning("Can't run FX, because boneID:{} is out of arrays bounds", boneID);
    return nullptr;
}

}  // namespace Oxa::inline Events
