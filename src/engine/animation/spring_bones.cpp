/*
 * Each frame it takes back the rotation and scale it wrote last, lets a spring pull a weight
 * towards where the bone's tip belongs, and turns and stretches the bone towards that weight. The
 * weight lives in world space between frames, which is why moving the bone leaves it behind.
 */
#include "engine/animation/spring_bones.h"

namespace engine {

void SpringBones::Init() {
    for (Spring& spring : springs) {
        TakeBack(spring);
        spring.moving = false;
    }
}

void SpringBones::OnCreate() {
    if (bones.empty()) springs.push_back({&GetNode()});
    for (const Handle<Node>& bone : bones) springs.push_back({bone});
}

void SpringBones::OnDisable() {
    Animated::OnDisable();
    Init();
}

void SpringBones::Animate(float seconds) {
    if (strength <= 0) return Init();
    for (Spring& spring : springs) {
        // This must come before the pose is read, or each frame would add its wobble to the last
        // one's.
        TakeBack(spring);
        if (spring.bone) Wobble(spring, seconds);
    }
}

void SpringBones::Wobble(Spring& spring, float seconds) const {
    Node& bone = *spring.bone;
    const Pose pose = SmoothPose(&bone);
    const Vec3 home = pose.TransformPoint(tip);
    if (!std::exchange(spring.moving, true)) {
        spring.weight = home;
        spring.velocity = {};
    }

    // An implicit step, which stays stable however long the frame.
    const float turn = 2 * kPi * frequency;
    spring.velocity += (home - spring.weight) * (turn * turn * seconds);
    spring.velocity /= 1 + turn * seconds * (2 * damping + turn * seconds);
    // A leash of 0, from a zero `tip`, `limit` or scale, also guards the divisions below.
    const float leash = Distance(pose.position, home) * limit;
    spring.weight = home + ClampLength(spring.weight + spring.velocity * seconds - home, leash);

    const Vec3 pulled = Lerp(tip, pose.InverseTransformPoint(spring.weight), strength);
    const float stretch = leash > 0 ? Length(pulled) / Length(tip) : 1;
    spring.plain = bone.LocalPose();
    if (leash > 0) bone.SetLocalRotation(spring.plain.rotation * FromToRotation(tip, pulled));
    // What it gains along the tip it loses across.
    const Vec3 along = Normalized(tip) * Normalized(tip);
    // With the tip along y and a stretch of 1.2, y grows by 1.2 and x and z shrink to 0.9.
    bone.SetLocalScale(spring.plain.scale * (1.0F + (stretch - 1) * (1.5F * along - 0.5F)));
    spring.written = bone.LocalPose();
}

void SpringBones::TakeBack(Spring& spring) {
    Node* bone = spring.bone.Get();
    if (!bone || !spring.moving) return;
    // What someone else has written since is the new plain pose.
    if (bone->LocalRotation() == spring.written.rotation) bone->SetLocalRotation(spring.plain.rotation);
    if (bone->LocalScale() == spring.written.scale) bone->SetLocalScale(spring.plain.scale);
}

}  // namespace engine
