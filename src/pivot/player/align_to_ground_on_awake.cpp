/*
 * Drops a node onto the ground below it by a downward ray, and leaves it in place when no ground
 * or collider is found.
 */
#include "pivot/player/align_to_ground_on_awake.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

using namespace engine;

namespace Tarvenhold::Pivot {

bool AlignToGroundOnAwake::HasGround(Vec3& hitPoint) const {
    hitPoint = {};
    if (!bodyCollider) {
        Log::Warning("No Collider reference;");
        return false;
    }
    const auto hit = Physics::Raycast(GetNode().Position(), kDown, Physics::kLongestRay, spawnObstaclesLayerMask);
    if (!hit) return false;
    // Raises the point by the scaled radius, so the body rests on the ground: radius 0.5 at scale
    // 2 gives 1.
    hitPoint = hit->point + kUp * (bodyCollider->Radius() * bodyCollider->GetNode().WorldScale().y);
    return true;
}

void AlignToGroundOnAwake::AlighToGround() {
    if (Vec3 ground; HasGround(ground)) GetNode().SetPosition(ground);
}

}  // namespace Tarvenhold::Pivot
