#include "pivot/player/safe_respawn.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "pivot/enemies/stage_edible_object.h"

using namespace engine;

namespace Tarvenhold::Pivot {

namespace {

/// More than a stage holds near its spawn point.
constexpr std::size_t kMostColliders = 4096;
/// Rays for the ground start this far above a place, and those that look for walls this far above the floor.
constexpr float kGroundRayHeight = 50;
constexpr float kWallRayHeight = 1;
/// Hunters are looked for this many times farther out than the places tried.
constexpr float kHunterSearchFactor = 2;

}  // namespace

Vec3 SafeRespawn::Place(Vec3 spawnPoint) const {
    const std::vector<Hunter> hunters = HuntersAround(spawnPoint);
    if (!IsWatched(spawnPoint, hunters)) return spawnPoint;
    for (float radius = ringStep; ringStep > 0 && radius <= searchRadius; radius += ringStep) {
        const int count = std::max(8, static_cast<int>(std::round(2 * kPi * radius / ringStep)));
        for (int i = 0; i < count; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
            const Vec3 place = spawnPoint + Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
            if (!IsWatched(place, hunters) && IsOpen(spawnPoint, place)) return place;
        }
    }
    return spawnPoint;
}

std::vector<SafeRespawn::Hunter> SafeRespawn::HuntersAround(Vec3 spawnPoint) const {
    std::vector<Collider*> found(kMostColliders);
    const int count = Physics::OverlapSphere(spawnPoint, searchRadius * kHunterSearchFactor, found, hunterLayers);
    std::vector<Hunter> hunters;
    std::vector<const StageEdibleObject*> seen;
    for (int i = 0; i < count; ++i) {
        const auto* edible = found[i]->GetNode().GetComponentInParent<StageEdibleObject>();
        if (!edible || std::ranges::find(seen, edible) != seen.end()) continue;
        seen.push_back(edible);
        if (const float reach = edible->HuntingReach(); reach > 0) hunters.push_back({edible->Position(), reach});
    }
    return hunters;
}

bool SafeRespawn::IsWatched(Vec3 place, const std::vector<Hunter>& hunters) const {
    return std::ranges::any_of(
        hunters, [&](const Hunter& hunter) { return Length(Flat(place - hunter.position)) <= hunter.reach + margin; });
}

// On the floor, and reached from the spawn point without passing a wall or a fence: never inside a pen. The body
// keeps clear of walls and fences beside the place too, so that it neither comes back inside one nor is pushed
// through it.
bool SafeRespawn::IsOpen(Vec3 spawnPoint, Vec3 place) const {
    const LayerMask solid{groundLayers.bits | obstacleLayers.bits};
    const auto ground = Physics::Raycast(place + kUp * kGroundRayHeight, kDown, Physics::kLongestRay, solid);
    if (!ground || !groundLayers.Contains(ground->collider->GetNode().Layer())) return false;
    const Vec3 from = spawnPoint + kUp * kWallRayHeight;
    const Vec3 path = place + kUp * kWallRayHeight - from;
    if (Physics::Raycast(from, path, Length(path) + margin, obstacleLayers)) return false;
    if (!body) return true;
    // The body as it stands now, over the point of the creature's root, moved to the place.
    const ColliderShape shape = body->WorldShape();
    const Vec3 centre = ground->point + (shape.center - GetNode().Position());
    std::array<Collider*, 1> touching{};
    return Physics::OverlapSphere(centre, shape.radius, touching, obstacleLayers) == 0;
}

}  // namespace Tarvenhold::Pivot
