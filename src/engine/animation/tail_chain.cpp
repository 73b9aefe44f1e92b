#include "engine/animation/tail_chain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/statics.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

struct SwayPhases {
    RandomGenerator random;
};

/// The part of the way that a step of `seconds` covers, the same at every frame rate.
float CatchUp(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

/// A node's pose in the space of one above it. From local poses, so that a zero scale further up does no harm.
Pose PoseUnder(const Node& node, const Node* ancestor) {
    const Node* parent = node.Parent();
    return parent && parent != ancestor ? PoseUnder(*parent, ancestor) * node.LocalPose() : node.LocalPose();
}

/// An offset at right angles to `direction`: x is to the side and y upwards, as seen by `frame`.
Vec3 Across(Vec3 direction, Quat frame, Vec2 offset) {
    const Vec3 up = frame * kUp;
    const Vec3 side = Normalized(Cross(std::abs(Dot(up, direction)) < 0.99F ? up : frame * kForward, direction));
    return side * offset.x + Cross(direction, side) * offset.y;
}

}  // namespace

void TailChain::OnCreate() {
    if (bones.empty()) {
        for (Node* bone = &GetNode(); bone; bone = bone->Children().empty() ? nullptr : bone->Children()[0]) {
            bones.push_back(bone);
        }
    }
    const Node* base = bones[0]->Parent();
    Vec3 previous = bones[0]->LocalPosition();
    for (const Handle<Node>& bone : bones) {
        const Pose rest = PoseUnder(*bone, base);
        joints.push_back({rest.position - std::exchange(previous, rest.position), rest.rotation});
    }
    swayCycles = Static<SwayPhases>().random.Value();
}

void TailChain::OnEnable() {
    Animated::OnEnable();
    placed = false;
}

void TailChain::Animate(float seconds) {
    const auto exists = [](const Handle<Node>& bone) { return static_cast<bool>(bone); };
    if (joints.size() < 2 || !std::ranges::all_of(bones, exists)) return;

    swayCycles = Repeat(swayCycles + swayRate * seconds, 2);
    const float catchUp = std::exchange(placed, true) ? CatchUp(stiffness, seconds) : 1;
    const Pose base = SmoothPose(bones[0]->Parent());
    joints[0].point = base.TransformPoint(bones[0]->LocalPosition());
    ikTarget ? Reach(base, SmoothPose(ikTarget.Get()).position, catchUp) : Trail(base, catchUp);
    PoseBones(base);
}

Vec3 TailChain::Step(const Pose& base, std::size_t joint) const {
    return base.rotation * (base.scale * joints[joint].restStep);
}

/// Sideways and up, in radians: a figure of eight that travels towards the tip.
Vec2 TailChain::Sway(std::size_t joint) const {
    const float along = static_cast<float>(joint) / static_cast<float>(joints.size() - 1);
    const float angle = (swayCycles - along * 0.75F) * 2 * kPi;
    return Vec2(std::sin(angle), 0.6F * std::sin(angle * 0.5F)) * (sway * kDegreesToRadians);
}

void TailChain::Trail(const Pose& base, float catchUp) {
    Quat bend;
    for (std::size_t i = 1; i < joints.size(); ++i) {
        const Vec3 from = joints[i - 1].point;
        const Vec3 step = bend * Step(base, i);
        const float length = Length(step) * std::max(lengthMultiplier, 0.0F);
        const Vec3 straight = Normalized(step);
        const Vec3 wanted = Normalized(straight + Across(straight, bend * base.rotation, Sway(i)));

        const Vec3 trailing = Lerp(joints[i].point, from + wanted * length, catchUp);
        // At most 45 degrees astray: a tail that was pushed together must not fold back on itself.
        const Vec3 astray = ProjectOnPlane(Normalized(trailing - from), wanted);
        const Vec3 direction = Normalized(wanted + astray);
        joints[i].point = OutsideColliders(from + direction * length);
        // Only half of a bend is handed on, or a long tail would coil up.
        bend = Lerp(Quat(), FromToRotation(straight, direction), 0.5F) * bend;
    }
}

void TailChain::Reach(const Pose& base, Vec3 target, float catchUp) {
    float restLength = 0;
    for (std::size_t i = 1; i < joints.size(); ++i) restLength += Length(Step(base, i));
    const float length = restLength * std::max(lengthMultiplier, 0.0F);
    const Vec3 from = joints[0].point;
    const Vec3 line = Normalized(target - from);
    const float span = Distance(from, target);
    // A parabola of this height is about as long as the chain.
    const float height = 0.45F * std::sqrt(std::max(length * length - span * span, 0.0F));
    const Vec3 bulge = Normalized(base.rotation * arch) * height;
    const float size = std::max(length, span);

    float covered = 0;
    for (std::size_t i = 1; i + 1 < joints.size(); ++i) {
        covered += Length(Step(base, i));
        const float t = InverseLerp(0, restLength, covered);
        const float freedom = 4 * t * (1 - t);
        const Vec3 wobble = Across(line, base.rotation, Sway(i)) * (size / 4);
        const Vec3 wanted = Lerp(from, target, t) + (bulge + wobble) * freedom;
        const Vec3 behind = ClampLength((joints[i].point - wanted) * (1 - catchUp), 0.12F * size * freedom);
        joints[i].point = OutsideColliders(wanted + behind);
    }
    joints.back().point = target;
}

Vec3 TailChain::OutsideColliders(Vec3 point) const {
    for (const Handle<Collider>& collider : colliders) {
        const bool isSolid = collider && collider->IsActiveAndEnabled() && !collider->IsTrigger();
        if (isSolid) point = collider->WorldShape().PushOut(point, 0);
    }
    return point;
}

void TailChain::PoseBones(const Pose& base) {
    // Each bone turns the least that it can from the one before, which keeps the skin from twisting.
    Quat bend;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (i + 1 < joints.size()) {
            const Vec3 rest = Normalized(bend * Step(base, i + 1));
            const Vec3 now = Normalized(joints[i + 1].point - joints[i].point);
            if (rest != Vec3(0) && now != Vec3(0)) bend = FromToRotation(rest, now) * bend;
        }
        Node& bone = *bones[i];
        const Pose parent = SmoothPose(bone.Parent());
        if (i > 0) bone.SetLocalPosition(parent.InverseTransformPoint(joints[i].point));
        bone.SetLocalRotation(Inverse(parent.rotation) * bend * base.rotation * joints[i].restRotation);
    }
}

}  // namespace engine
