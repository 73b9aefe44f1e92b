#pragma once

#include "engine/animation/animation_event.h"
#include "events/local/les_code_events_listener_base.h"

namespace engine {
class ParticleSystem;
}

namespace Oxa::inline Events {

/// Spawns effects at a character's limbs when a clip of its animator reaches a "_spawnVFX" event.
class CharacterVFXComponent final : public LESCodeEventsListenerBase, public engine::AnimationEventListener {
public:
    enum class Bones { LHand, RHand, LLeg, RLeg, CharRoot };
    ENGINE_NESTED_ENUM(Bones, LHand, RHand, LLeg, RLeg, CharRoot)

    struct SpawnVFXData {
        int boneID = 0;
        int effectID = 0;
        bool setParent = false;
    };

    /// The text names the bone, underscores aside; the integer is the effect; a number of 1 attaches it to the bone.
    static SpawnVFXData ParseVFXData(const engine::AnimationEvent& event);
    void RunEffect(SpawnVFXData vFXData);
    /// Every later `OnRunHitVFX` spawns this one.
    void SetHitVFX(SpawnVFXData vFXData);
    void OnRunHitVFX();
    /// Null, with a warning, for a number that is no bone's.
    engine::Node* GetBoneById(int boneID) const;

    engine::Handle<engine::Node> LastHitFXBone;
    engine::Handle<engine::Node> LastSpawnFXBone;

private:
    void OnCreate() override;
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    std::array<engine::Handle<engine::Node>, 5> bones;
    SpawnVFXData hitFX;
    bool hitFxReady = false;

    engine::Handle<engine::Node> lHand;
    engine::Handle<engine::Node> rHand;
    engine::Handle<engine::Node> lLeg;
    engine::Handle<engine::Node> rLeg;
    engine::Handle<engine::Node> charRoot;
    std::vector<engine::Handle<engine::ParticleSystem>> particles;
    ENGINE_FIELDS(CharacterVFXComponent, lHand, rHand, lLeg, rLeg, charRoot, particles)
};

}  // namespace Oxa::inline Events
