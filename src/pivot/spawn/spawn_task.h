#pragma once

#include "engine/core/enum.h"

namespace Tarvenhold::Pivot {

/// `ItemsPerFrame` spreads a task's items over frames; `TaskPerFrame` does a whole task at once, one task a frame.
enum class ScheduleType { ItemsPerFrame, TaskPerFrame };
ENGINE_ENUM(ScheduleType, ItemsPerFrame, TaskPerFrame)

enum class SpawnRules { Default, IgnoreRules };
ENGINE_ENUM(SpawnRules, Default, IgnoreRules)

/// A request for more edibles of one kind. The planner also hears it on the global bus.
struct SpawnTask {
    ScheduleType scheduleType = ScheduleType::ItemsPerFrame;
    SpawnRules spawnRules = SpawnRules::Default;
    int prefabID = 0;
    int spawnCount = 0;
    bool allowDistribute = false;
};

}  // namespace Tarvenhold::Pivot
