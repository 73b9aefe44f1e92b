#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/ordered_map.h"
#include "pivot/level/chapter.h"

namespace Tarvenhold::Pivot {

/// A stage and where it lies. Without a stage both indexes are 0.
struct StagePlace {
    const Stage* stage = nullptr;
    int stageIndex = 0;
    int chapterIndex = 0;
};

/// The world: chapters of stages, one stage to a player level. A service.
class VosselStagesSO final : public engine::Asset {
public:
    /// Only the first call does anything.
    void Init();

    int ChaptersCount() const { return static_cast<int>(chapters.size()); }
    /// Divides the rewards of what the body swallows.
    float MeleeAttackDivider() const { return _meleeAttackDivider; }
    /// Both give null for what is not there.
    const Chapter* TryGetChapter(int index) const;
    const EnemyInfo* TryGetEnemyInfo(int chapterIndex, engine::Handle<StageEdibleObject> prefab) const;

    /// 0, then the experience that completes each stage.
    std::vector<float> GetPlayerExp() const;
    StagePlace GetStageStateByPLevel(int pLevel) const;
    /// 0 when there is no such stage.
    int ChapterAndStageToPlayerLevel(int chapterIndex, int stageIndex) const;
    /// The number of stages, which is the level after the last of them.
    int GetMaxPLevel() const { return StagesBefore(ChaptersCount()); }

private:
    int StagesBefore(int chapterIndex) const;
    void MapEnemies(int chapterIndex);

    bool isInited = false;
    std::vector<engine::OrderedMap<engine::Handle<StageEdibleObject>, const EnemyInfo*>> enemiesMapByChapters;

    float _meleeAttackDivider = 1;
    std::vector<Chapter> chapters;
    std::vector<ChapterEnemies> mappedEnemiesArr;
    ENGINE_FIELDS(VosselStagesSO, _meleeAttackDivider, chapters, mappedEnemiesArr)
};

}  // namespace Tarvenhold::Pivot
