/*
 * Holds the saved record back until the level table exists, so LoadData may come before Init;
 * afterwards a record is applied at once.
 */
#include "pivot/boot/vossel_player_level.h"

#include "engine/core/log.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void VosselPlayerLevel::Init(std::span<const float> expArr) {
    // A repeated Init replaces the table instead of lengthening it.
    levelsData.clear();
    for (const float reqExp : expArr) levelsData.push_back({reqExp});
    ExpLevelBase::LoadData(hashedSaveData, false);
    WarnBeyondTheLastStage();
    OnExpChanged();
    OnLevelChanged();
    isInited = true;
}

// Either ends the game at once, which must not pass without a word.
void VosselPlayerLevel::WarnBeyondTheLastStage() const {
    if (Level() > MaxLevel()) {
        Log::Warning("The stored level {} lies beyond the last stage, {}, so the game starts over", Level(),
                     MaxLevel());
        return;
    }
    double toTheEnd = 0;
    // At level 1 with a last level of 3, needing 10 and 20 for levels 2 and 3, the sum is 30: a
    // stored 30 warns, 29 does not. At the last level the sum is 0, hence the IsMaxLevel test.
    for (int level = Level() + 1; level <= MaxLevel(); ++level) toTheEnd += levelsData[level].reqExp;
    if (!IsMaxLevel() && CurrExp() >= toTheEnd) {
        Log::Warning("The stored experience {} at level {} reaches beyond the last stage, so the game starts over",
                     CurrExp(), Level());
    }
}

void VosselPlayerLevel::LoadData(const StoredObject& record) {
    hashedSaveData = record;
    if (isInited) ExpLevelBase::LoadData(record, false);
}

}  // namespace Tarvenhold::Pivot
