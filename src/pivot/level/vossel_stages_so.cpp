/*
 * Translates between a player level and a place in the world, and looks up enemy data by chapter
 * and template. Levels number the stages of all chapters in one run from 0, so both directions
 * rest on the stage counts of the chapters before. `Init` builds the enemy maps that
 * `TryGetEnemyInfo` reads; until then each lookup gives null.
 */
#include "pivot/level/vossel_stages_so.h"

#include "engine/core/log.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void VosselStagesSO::Init() {
    if (std::exchange(isInited, true)) return;
    for (int i = 0; i < std::ssize(mappedEnemiesArr); ++i) MapEnemies(i);
    for (Chapter& chapter : chapters) {
        for (Stage& stage : chapter.stages) stage.Init();
    }
}

void VosselStagesSO::MapEnemies(int chapterIndex) {
    // The new map's position has to equal `chapterIndex`, which holds because `Init` goes through
    // the chapters in ascending order. The maps point into `mappedEnemiesArr`, so that array must
    // not change afterwards.
    auto& byTemplate = enemiesMapByChapters.emplace_back();
    const std::vector<EnemyInfo>& infos = mappedEnemiesArr[chapterIndex].enemiesInfo;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        if (infos[i].enemy) {
            byTemplate.TryAdd(infos[i].enemy, &infos[i]);
        } else {
            Log::Warning("[VosselStagesSO] Tools -> Mapped enemies. Chapter {}, enemy on index {} is null.",
                         chapterIndex, i);
        }
    }
}

const Chapter* VosselStagesSO::TryGetChapter(int index) const {
    return index >= 0 && index < ChaptersCount() ? &chapters[index] : nullptr;
}

const EnemyInfo* VosselStagesSO::TryGetEnemyInfo(int chapterIndex, Handle<StageEdibleObject> prefab) const {
    if (chapterIndex < 0 || chapterIndex >= std::ssize(enemiesMapByChapters)) return nullptr;
    return enemiesMapByChapters[chapterIndex].ValueOr(prefab);
}

// Stages that need 10 and 25 give {0, 10, 25}: the entry for level n stands at n + 1.
std::vector<float> VosselStagesSO::GetPlayerExp() const {
    std::vector<float> table{0};
    for (const Chapter& chapter : chapters) {
        for (const Stage& stage : chapter.stages) table.push_back(stage.envState.reqExpToGrow);
    }
    return table;
}

// Takes off each chapter's stages until the rest falls inside one. With chapters of 3 and 5
// stages, level 4 becomes 1 after the first, which is chapter 1, stage 1. Level 8 and negative
// levels give an empty place.
StagePlace VosselStagesSO::GetStageStateByPLevel(int pLevel) const {
    for (int chapter = 0; pLevel >= 0 && chapter < ChaptersCount(); ++chapter) {
        if (const Stage* stage = chapters[chapter].TryGetStage(pLevel)) return {stage, pLevel, chapter};
        pLevel -= chapters[chapter].StagesCount();
    }
    return {};
}

// The reverse of the lookup above: chapter 1, stage 1 gives 3 + 1 = 4. The first stage is also
// level 0, so the result alone does not tell it from a missing one.
int VosselStagesSO::ChapterAndStageToPlayerLevel(int chapterIndex, int stageIndex) const {
    const Chapter* chapter = TryGetChapter(chapterIndex);
    return chapter && chapter->TryGetStage(stageIndex) ? StagesBefore(chapterIndex) + stageIndex : 0;
}

int VosselStagesSO::StagesBefore(int chapterIndex) const {
    int count = 0;
    for (int i = 0; i < chapterIndex; ++i) count += chapters[i].StagesCount();
    return count;
}

}  // namespace Tarvenhold::Pivot
