#include "pivot/boot/vossel_player_level.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void VosselPlayerLevel::Init(std::span<const float> expArr) {
    levelsData.clear();
    for (const float reqExp : expArr) levelsData.push_back({reqExp});
    ExpLevelBase::LoadData(hashedSaveData, true);
    isInited = true;
}

void VosselPlayerLevel::LoadData(const StoredObject& record) {
    hashedSaveData = record;
    if (isInited) ExpLevelBase::LoadData(record, false);
}

}  // namespace Tarvenhold::Pivot
