#pragma once

#include <span>

#include "engine/animation/animated.h"

namespace engine {

class Collider;

/// A chain of bones that sways and trails behind its first one, or reaches from there to a target.
/// It writes the bones' positions and rotations after the late updates, and leaves their scales alone.
class TailChain final : public Animated {
public:
    TailChain() : Animated(FrameStage::LateAnimation) {}

    /// Scales the distances between the bones.
    float LengthMultiplier() const { return lengthMultiplier; }
    void SetLengthMultiplier(float value) { lengthMultiplier = value; }
    /// What the bones keep out of.
    void SetColliders(std::span<const Handle<Collider>> list) { colliders.assign(list.begin(), list.end()); }

private:
    /// Rest values are in the space of the first bone's parent; `point` is in the world.
    struct Joint {
        Vec3 restStep;
        Quat restRotation;
        Vec3 point;
    };

    void OnCreate() override;
    void OnEnable() override;
    void Animate(float seconds) override;
    void Trail(const Pose& base, float catchUp);
    void Reach(const Pose& base, Vec3 target, float catchUp);
    Vec3 Step(const Pose& base, std::size_t joint) const;
    Vec2 Sway(std::size_t joint) const;
    Vec3 OutsideColliders(Vec3 point) const;
    void PoseBones(const Pose& base);

    std::vector<Joint> joints;
    float swayCycles = 0;
    bool placed = false;

    /// From the root to the tip. When empty: this node, its first child, that one's first child, and so on.
    std::vector<Handle<Node>> bones;
    float lengthMultiplier = 1;
    /// With a target the last bone lies on it: the chain stretches when too short, and arches when too long.
    Handle<Node> ikTarget;
    /// Which way spare length bulges, in the space of the first bone's parent.
    Vec3 arch{0, 1, 0};
    /// How fast the bones catch up, a second.
    float stiffness = 14;
    /// Degrees at each bone, and swings a second.
    float sway = 8;
    float swayRate = 0.7F;
    std::vector<Handle<Collider>> colliders;
    ENGINE_FIELDS(TailChain, bones, lengthMultiplier, ikTarget, arch, stiffness, sway, swayRate, colliders)
};

}  // namespace engine
