/*
 * Turns queued requests into pooled edibles placed around the stage, and keeps the lists of what
 * is alive. SetLevelData builds the table of kinds that AddSpawnTask, SpawnLoop and the tier
 * averages read. SpawnLoop takes tasks one at a time, AllowedCount trims each to the caps, and
 * RunTask looks for points and calls SpawnEnemy, which records the object. RemoveFromList undoes
 * that record. InitAndRun must come before any placing, since it sizes the overlap buffer and
 * starts the loop.
 */
#include "pivot/spawn/spawn_enemies_planner.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/storage/prefs.h"
#include "events/event_aggregator.h"
#include "pivot/category_log.h"
#include "pivot/enemies/enemy_events.h"
#include "pivot/enemies/stage_edible_object.h"
#include "pivot/interactive/key_item_spawn_tracker.h"
#include "pivot/level/stage_ctrl.h"
#include "pivot/level/vossel_stages_so.h"
#include "pivot/player/player_ctrl.h"
#include "pivot/spawn/spawn_area.h"
#include "toolkit/pool/items_pool.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using namespace Oxa;

namespace {

/// How much room an edible needs, and how far above the ground it is put.
float SpawnRadius(const StageEdibleObject& edible) {
    return edible.LocalScale().y * 0.6F;
}

// Sums the stats of kinds and divides on request. With no kinds it returns the zero sum rather
// than dividing by zero; kinds with 10 and 30 hit points give 20.
struct Average {
    void Add(const StageEdibleObject& kind) {
        sum.avgHealth += kind.InitialHp();
        sum.avgExp += kind.RewardExp();
        ++count;
    }
    EnemiesAvgStats Result() const {
        return count == 0 ? sum : EnemiesAvgStats{sum.avgHealth / count, sum.avgExp / count};
    }

    EnemiesAvgStats sum;
    float count = 0;
};

}  // namespace

Handle<SpawnEnemiesPlanner> SpawnEnemiesPlanner::Instance() {
    return Static<Handle<SpawnEnemiesPlanner>>();
}

void SpawnEnemiesPlanner::OnCreate() {
    Static<Handle<SpawnEnemiesPlanner>>() = this;
    ServicesStorage::TryGetService(keyItemSpawnTracker);
    EventAggregator::AddListener<SpawnTask>(this, &SpawnEnemiesPlanner::AddSpawnTask);
    EventAggregator::AddListener<OnEnemyEated>(this, &SpawnEnemiesPlanner::CountEaten);
    spawnQueue.reserve(128);
    stageObjects.reserve(512);
}

void SpawnEnemiesPlanner::InitAndRun() {
    // A negative size would become a huge unsigned one in the resize, hence the floor of 0. The
    // size also caps how many obstacles CanSpawnOnPos can look at for one point.
    collidersBuffer.resize(std::max(0, overlapSphereBuffer));
    ServicesStorage::TryGetService(player);
    ClearAllSpawnTasks();
    if (enableInfoLog) LogItemsBlock("INIT", "SpawnEnemiesPlanner initialized and spawn loop started.");
}

void SpawnEnemiesPlanner::ClearAllSpawnTasks() {
    spawnQueue.clear();
    // Stopping before starting keeps a single loop alive however often this is called.
    StopAllRoutines();
    StartRoutine(SpawnLoop());
}

void SpawnEnemiesPlanner::SetLevelData(const StageCtrl& currStage, const Stage& stageData,
                                       const VosselStagesSO& stagesSO, int chapterIndex, int stageIndex,
                                       const QuadShapeBounds& visibleQuad) {
    currStageIndex = stageIndex;
    camVisibleQuad = visibleQuad;
    noSpawnRadius = stageData.envState.noSpawnAroundP1;
    idToSpawnData.clear();
    for (const EdiblePrefab& entry : stageData.envState.enemiesPrefabs) {
        if (!entry.prefab) continue;
        // The table was cleared above, so a match is an earlier entry of this same stage with the
        // same prefab. The first entry fixes limit, tier and key items; later ones can only raise
        // the maximum and switch the area. Entries of 3 and 5 yield 5, not 8.
        const SpawnData* known = idToSpawnData.Find(entry.prefab->PrefabID());
        SpawnData data = known ? *known : NewSpawnData(entry, stagesSO, chapterIndex);
        data.maxCountOnLevel = std::max(data.maxCountOnLevel, entry.MaxCount());
        if (const auto area = currStage.Spawner()->TryGetSpawnAreaById(entry.spawnArea.areaIndex))
            data.spawnArea = area;
        // Leaving out a kind without an area lets RunTask dereference spawnArea untested; requests
        // for that kind are then dropped.
        if (!data.spawnArea) continue;

        idToSpawnData[data.spawnerID] = data;
        if (!enableInfoLog) continue;
        LogItemsBlock("ENEMY MAPPING",
                      fmt::format("Mapped {}\nMaxCount: {}\nKeyItems: {}", data.prefab->Name(), data.maxCountOnLevel,
                                  KeyItemSpawnTracker::CountsToString(*data.remainingKeyItems)));
    }
}

SpawnData SpawnEnemiesPlanner::NewSpawnData(const EdiblePrefab& entry, const VosselStagesSO& stagesSO,
                                            int chapterIndex) const {
    SpawnData data{.lifeTime = entry.lifeTime,
                   .noRespawn = entry.noRespawn,
                   .spawnerID = entry.prefab->PrefabID(),
                   .prefab = entry.prefab};
    for (const KeyItem& item : entry.keyItemsToDistribute) {
        const int spawned = keyItemSpawnTracker->GetSpawnedCount(data.spawnerID, item.Type);
        // Stays at zero or above: 5 wanted and 2 spawned leave 3, 7 spawned leave 0, and a
        // negative tally counts as none spawned.
        const int remaining = spawned < item.Count ? item.Count - std::max(0, spawned) : 0;
        (*data.remainingKeyItems)[item.Type] = remaining;
        LogItemsBlock("KEYITEM SPAWN DATA",
                      fmt::format("SpawnerID: {}\nKeyItem: {}\nTotal: {}\nSpawned: {}\nRemaining: {}", data.spawnerID,
                                  EnumName(item.Type), item.Count, spawned, remaining));
    }
    if (const EnemyInfo* info = stagesSO.TryGetEnemyInfo(chapterIndex, entry.prefab)) {
        data.objTier = ObjectTier({info->objTier.min, info->objTier.max}, info->level, info->statsMultiplier);
        data.limit = info->limit;
    }
    return data;
}

void SpawnEnemiesPlanner::AddSpawnTask(const SpawnTask& task) {
    if (task.spawnCount <= 0) return;
    const SpawnData* data = idToSpawnData.Find(task.prefabID);
    if (data) spawnQueue.push_back(task);
    if (!enableInfoLog) return;
    if (!data) return LogItemsBlock("SPAWN TASK", fmt::format("{} not found in enemies table", task.prefabID));
    LogItemsBlock("SPAWN TASK ADDED",
                  fmt::format("Prefab: {}\nScheduled: {}\nType: {}\nRules: {}", data->prefab->Name(), task.spawnCount,
                              EnumName(task.scheduleType), EnumName(task.spawnRules)));
}

Routine SpawnEnemiesPlanner::SpawnLoop() {
    for (;;) {
        const int placedBefore = frameDelayCounter;
        if (!spawnQueue.empty()) {
            // Copied out because the erase below destroys the queued element.
            const SpawnTask task = spawnQueue.front();
            spawnQueue.erase(spawnQueue.begin());
            const SpawnData* data = idToSpawnData.Find(task.prefabID);
            const int count = data ? AllowedCount(task, *data) : 0;
            if (count > 0) co_await RunTask(task, *data, count);
        }
        // The counter stays put when the queue was empty, the task was not allowed, or it was a
        // TaskPerFrame one, whose items are not counted. Waiting here then keeps the endless loop
        // from hanging the frame. After a counted task the loop can go straight on, sharing the
        // frame's budget with the next one.
        if (frameDelayCounter == placedBefore) co_await NextFrame();
    }
}

// With a maximum of 5, 2 on the scene and 4 requested, 3 may spawn. A limit of 10 with 6 already
// eaten lowers that to 10 - 2 - 6 = 2. The result can be negative, so the caller tests for more
// than zero.
int SpawnEnemiesPlanner::AllowedCount(const SpawnTask& task, const SpawnData& data) const {
    const int onScene = GetEnemiesOnSceneByType(task.prefabID);
    const int count = std::min(data.maxCountOnLevel - onScene, task.spawnCount);
    if (data.limit == 0) return count;
    return std::min(count, data.limit - onScene - Clamp(Prefs::GetInt(data.prefab->PrefabGUID()), 0, data.limit));
}

// Takes its arguments by value because it can sleep across frames, while the queue and the table
// of kinds may change. The copied record still shares its key item counts, so deductions reach the
// table.
Routine SpawnEnemiesPlanner::RunTask(SpawnTask task, SpawnData data, int count) {
    const bool useFrameDelays = task.scheduleType == ScheduleType::ItemsPerFrame;
    int left = count;
    for (int i = 0; i < count; ++i) {
        // Starting from 0 with a budget of 2, two items are tried and the third waits for the next
        // frame. A failed search for a point uses up budget too.
        if (useFrameDelays && frameDelayCounter >= spawnItemsPerFrame) {
            frameDelayCounter -= spawnItemsPerFrame;
            co_await NextFrame();
        }
        if (const auto point =
                TryGetSpawnPoint(*data.spawnArea, SpawnRadius(*data.prefab), findSpawnPosAttempts, task.spawnRules)) {
            SpawnEnemy(data, *point, task.allowDistribute);
            --left;
        }
        if (useFrameDelays) ++frameDelayCounter;
    }
    if (left == 0) co_return;

    if (enableInfoLog) {
        LogItemsBlock("SPAWN RESULT",
                      fmt::format("Prefab: {}\nSpawned: {}\nRemaining: {}", data.prefab->Name(), count - left, left));
    }
    // The rest is spread over frames even if the task came as TaskPerFrame. If asked for again, it
    // joins the back of the queue and meets the caps afresh when its turn comes.
    task.scheduleType = ScheduleType::ItemsPerFrame;
    task.spawnCount = left;
    if (reEnqueueTasks) AddSpawnTask(task);
}

void SpawnEnemiesPlanner::SpawnEnemy(const SpawnData& data, Vec3 position, bool allowDistribute) {
    StageEdibleObject& enemy = *ItemsPool<StageEdibleObject>::Instance().GetItem(data.prefab, position, Quat());
    // An object from the pool can return with another scale, so the prefab's is put back. The
    // index passed below is the current stage plus the lifetime: stage 3 with lifetime 2 gives 5.
    enemy.GetNode().SetLocalScale(data.prefab->LocalScale());
    enemy.InitStageObj(data.objTier, currStageIndex + data.lifeTime, allowDistribute);
    enemy.SetCanRespawn(!data.noRespawn);
    enemy.InitBySpawner({this, &SpawnEnemiesPlanner::RemoveFromList});
    AssignKeyItems(data, enemy);
    AddToList(enemy);
}

// Hands out at most one item of each type per object, so 3 remaining of a type go to three
// different spawns.
void SpawnEnemiesPlanner::AssignKeyItems(const SpawnData& data, StageEdibleObject& enemy) const {
    for (auto& [type, remaining] : *data.remainingKeyItems) {
        if (remaining <= 0) continue;
        enemy.AddKeyItem({type, 1});
        --remaining;
        LogItemsBlock("KEYITEM ASSIGNMENT",
                      fmt::format("SpawnerID: {}\nKeyItem: {}\nRemaining changed: {} -> {}\nAssigned to: {}",
                                  data.spawnerID, EnumName(type), remaining + 1, remaining, enemy.Name()));
    }
}

std::optional<Vec3> SpawnEnemiesPlanner::TryGetSpawnPoint(SpawnArea& area, float radius, int attempts,
                                                          SpawnRules rule) {
    if (rule == SpawnRules::IgnoreRules) return area.GetPoint() + kUp * radius;
    // Each try moves on to the area's next spawner, so attempts are spread over its shapes.
    for (int i = 0; i < attempts; ++i) {
        const Vec3 point = area.GetPoint() + kUp * radius;
        if (CanSpawnOnPos(point, radius)) return point;
    }
    return std::nullopt;
}

bool SpawnEnemiesPlanner::CanSpawnOnPos(Vec3 position, float radius) {
    if (IsInViewOrNearPlayer(position)) return false;
    const int found = Physics::OverlapSphere(position, radius, collidersBuffer, spawnObstaclesLayerMask);
    // Small neighbours are tolerated. An edible of scale 2 has a radius of 1.2, so an obstacle of
    // scale 1 may overlap it and one of scale 1.5 blocks the point.
    return std::all_of(collidersBuffer.begin(), collidersBuffer.begin() + found,
                       [&](const Collider* other) { return other->GetNode().WorldScale().y < radius; });
}

// Without a player only the camera's quad counts.
bool SpawnEnemiesPlanner::IsInViewOrNearPlayer(Vec3 position) const {
    return camVisibleQuad.IsInsideShape(position) ||
           (player && Distance(Flat(position), player->Position()) < noSpawnRadius);
}

void SpawnEnemiesPlanner::AddToList(StageEdibleObject& enemy) {
    stageObjects.emplace_back(&enemy);
    if (enemy.IsContainsStatReward()) enemiesWithStatReward.emplace_back(&enemy);
    sceneEnemiesInfo[enemy.PrefabID()].emplace_back(&enemy);
}

// Does nothing for an object that is not listed, so a repeated call is harmless. The kind's own
// list may be left empty, which DistributeOldEnemies tests before using its front.
void SpawnEnemiesPlanner::RemoveFromList(StageEdibleObject& enemy) {
    const Handle gone = &enemy;
    std::erase(stageObjects, gone);
    std::erase(enemiesWithStatReward, gone);
    if (Edibles* ofKind = sceneEnemiesInfo.Find(enemy.PrefabID())) std::erase(*ofKind, gone);
}

void SpawnEnemiesPlanner::CleanupOldEnemies(int stageIndex) {
    std::erase(stageObjects, nullptr);
    std::erase(enemiesWithStatReward, nullptr);
    for (auto& [id, ofKind] : sceneEnemiesInfo) std::erase(ofKind, nullptr);
    // Walks a copy because RemoveFromList erases from stageObjects, which would invalidate the
    // loop's iterators. The empty handles are erased beforehand since every entry is dereferenced.
    for (const Handle<StageEdibleObject>& enemy : Edibles(stageObjects)) {
        if (enemy->IsInPool() || enemy->TryDespawn(stageIndex)) RemoveFromList(*enemy);
    }
    if (enableInfoLog) LogItemsBlock("CLEANUP", "Old enemies cleaned up.");
}

// Expects CleanupOldEnemies to have dropped empty handles and SetLevelData to have filled the new
// table. Kinds not in that table have no area to go to and stay where they are.
void SpawnEnemiesPlanner::DistributeOldEnemies() {
    for (const auto& [id, ofKind] : sceneEnemiesInfo) {
        const SpawnData* data = idToSpawnData.Find(id);
        if (!data || ofKind.empty()) continue;
        const float radius = SpawnRadius(*ofKind.front());
        for (const Handle<StageEdibleObject>& enemy : ofKind) {
            if (IsInViewOrNearPlayer(enemy->Position()) || !enemy->AllowDistribute()) continue;
            for (int i = 0; i < findDistributionPosAttempts; ++i) {
                const auto point =
                    TryGetSpawnPoint(*data->spawnArea, radius, findDistributionPosAttempts, SpawnRules::Default);
                if (point) enemy->SetPosition(*point);
            }
        }
    }
    if (enableInfoLog) LogItemsBlock("DISTRIBUTION", "Old enemies redistributed.");
}

// Forgets the objects without despawning them, and leaves the spawn loop idling on an empty queue.
void SpawnEnemiesPlanner::ReleaseResources() {
    sceneEnemiesInfo.clear();
    idToSpawnData.clear();
    spawnQueue.clear();
    stageObjects.clear();
    enemiesWithStatReward.clear();
}

int SpawnEnemiesPlanner::GetEnemiesOnSceneByType(int prefabID) const {
    const Edibles* ofKind = sceneEnemiesInfo.Find(prefabID);
    return ofKind ? static_cast<int>(ofKind->size()) : 0;
}

// Counts under the prefab's GUID, the key that AllowedCount reads, so each object eaten takes one
// from its kind's limit. The tally stops at the largest int instead of overflowing.
void SpawnEnemiesPlanner::CountEaten(const OnEnemyEated& eaten) {
    if (!eaten.enemy || !idToSpawnData.contains(eaten.enemy->PrefabID())) return;
    const std::string& key = eaten.enemy->PrefabGUID();
    const int count = Prefs::GetInt(key);
    if (count < std::numeric_limits<int>::max()) Prefs::SetInt(key, count + 1);
}

// Averages over kinds, not live objects: a kind weighs the same however many of it are on the
// scene.
AvgExpStats SpawnEnemiesPlanner::GetEnemiesAvgExpStats() const {
    const ObjectTier playerTier(currStageIndex);
    Average low;
    Average medium;
    Average high;
    for (const auto& [id, data] : idToSpawnData) {
        (data.objTier < playerTier ? low : data.objTier == playerTier ? medium : high).Add(*data.prefab);
    }
    return {low.Result(), medium.Result(), high.Result()};
}

}  // namespace Tarvenhold::Pivot
