#pragma once

#include "engine/animation/animated.h"

namespace engine {

/// Makes bones wobble like jelly when they are moved: each leans and stretches towards a weight on a spring.
/// It works on top of whatever else poses them, and takes its share back when disabled.
class SpringBones final : public Animated {
public:
    SpringBones() : Animated(FrameStage::LateAnimation) {}

    /// Brings the springs to rest. Enabling does so too.
    void Init();
    /// From 0, which costs nothing, to 1.
    float Strength() const { return strength; }
    void SetStrength(float value) { strength = Clamp01(value); }

private:
    struct Spring {
        Handle<Node> bone;
        Vec3 weight;
        Vec3 velocity;
        /// The bone's local pose without the wobble, and with it.
        Pose plain;
        Pose written;
        bool moving = false;
    };

    void OnCreate() override;
    void OnDisable() override;
    void Animate(float seconds) override;
    void Wobble(Spring& spring, float seconds) const;
    static void TakeBack(Spring& spring);

    std::vector<Spring> springs;

    /// Parents first. When empty: this node.
    std::vector<Handle<Node>> bones;
    float strength = 1;
    /// Where the weight sits, in the bone's space.
    Vec3 tip{0, 1, 0};
    /// Swings a second.
    float frequency = 3;
    /// 1 comes to rest without swinging.
    float damping = 0.2F;
    /// How far the weight may stray, as a share of its distance from the bone.
    float limit = 0.35F;
    ENGINE_FIELDS(SpringBones, bones, strength, tip, frequency, damping, limit)
};

}  // namespace engine
