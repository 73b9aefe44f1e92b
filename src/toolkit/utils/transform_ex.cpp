/*
 * Turns a wanted world scale into a local one and sets it if it is finite. Both overloads share
 * the conversion and the final check. They differ in how they meet a zero scale.
 */
#include "toolkit/utils/transform_ex.h"

#include "engine/core/log.h"

namespace Oxa::TransformEx {

using namespace engine;

namespace {

constexpr float kZeroSquaredLength = 9.9999994e-11F;

std::string Describe(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

Vec3 LocalScaleFor(const Node& transform, Vec3 worldScale) {
    // With a local scale of 2, a world scale of 6 and a target of 12, the result is 12 * 2 / 6 =
    // 4.
    return transform.Parent() ? worldScale * transform.LocalScale() / transform.WorldScale() : worldScale;
}

void SetIfFinite(Node& transform, Vec3 localScale, Vec3 targetScale) {
    if (IsFinite(localScale)) return transform.SetLocalScale(localScale);
    Log::Warning("Cant set WorldScale! Target scale: {}, currLossyScale: {}", Describe(targetScale),
                 Describe(transform.WorldScale()));
}

}  // namespace

void SetWorldScale(Node& transform, Vec3 targetScale) {
    // Under a parent, a zero local scale would make the ratio 0 / 0.
    if (transform.Parent() && SquaredLength(transform.LocalScale()) < kZeroSquaredLength) {
        transform.SetLocalScale(Vec3(1));
        Log::Warning("Local scale is Vector3.zero. Auto set to Vector3.one");
    }
    SetIfFinite(transform, LocalScaleFor(transform, targetScale), targetScale);
}

void SetWorldScale(Node& transform, Vec2 targetScale) {
    const Vec3 target(targetScale, transform.WorldScale().z);
    const Vec3 local = LocalScaleFor(transform, target);
    // The z worked out above is dropped, so a flat object with z = 0 still passes the finite
    // check.
    SetIfFinite(transform, {local.x, local.y, transform.LocalScale().z}, target);
}

}  // namespace Oxa::TransformEx
