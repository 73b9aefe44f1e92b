/*
 * Spreads spawn points evenly over an area's shapes: Init shuffles the spawners, and GetPoint then
 * walks through them in a circle.
 */
#include "pivot/spawn/spawn_area.h"

#include "toolkit/utils/array_utils.h"

namespace Tarvenhold::Pivot {

using namespace engine;

Vec3 AreaSpawner::GetPoint(float areaY) const {
    return GetPoint(Flat(GetNode().Position()) + kUp * areaY);
}

void SpawnArea::Init() {
    // Empty slots must go first, since both the next loop and GetPoint dereference every entry.
    std::erase(spawners, nullptr);
    for (const Handle<AreaSpawner>& spawner : spawners) spawner->ChooseMethod();
    nextSpawnAreaIndex = 0;
    Oxa::ArrayUtils::RandomSort(spawners);
}

Vec3 SpawnArea::GetPoint() {
    if (spawners.empty()) return {};
    // With three spawners the indices run 1, 2, 0, 1.
    nextSpawnAreaIndex = (nextSpawnAreaIndex + 1) % spawners.size();
    return spawners[nextSpawnAreaIndex]->GetPoint(GetNode().Position().y);
}

void StageSpawnerCtrl::Init() {
    for (const IdToSpawnArea& area : areas) area.spawnArea->Init();
}

Handle<SpawnArea> StageSpawnerCtrl::TryGetSpawnAreaById(int id) const {
    const auto found = std::ranges::find(areas, id, &IdToSpawnArea::id);
    return found == areas.end() ? nullptr : found->spawnArea;
}

}  // namespace Tarvenhold::Pivot
