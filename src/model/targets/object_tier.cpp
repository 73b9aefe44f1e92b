/*
 * Compares tiers by the current stage, so the same two can be equal in one stage and differ in the
 * next.
 */
#include "model/targets/object_tier.h"

#include "engine/core/log.h"
#include "model/edition.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold {

void ObjectTier::LevelRange::ReadContent(const engine::Data& data, engine::Reader& reader) {
    std::array<int, 2> ends{};
    engine::ReadValue(ends, data, reader);
    *this = {ends[0], ends[1]};
}

bool ObjectTier::IsComparable() {
    return Oxa::ServicesStorage::GetService<IStageIndexSource>() != nullptr;
}

std::string ObjectTier::ToString() const {
    return fmt::format("{}, {}", levelRange.x, levelRange.y);
}

bool ObjectTier::operator==(const ObjectTier& other) const {
    const IStageIndexSource* stages = Oxa::ServicesStorage::GetService<IStageIndexSource>().Get();
    if (!stages) {
        engine::Log::Warning("Not available in edit mode");
        return false;
    }
    const int stage = stages->CurrStageIndex();
    // Ranges 2 to 5 and 4 to 8 are equal at stage 4; at stage 6 only the second holds it, so they
    // differ.
    return InRange(levelRange, stage) && InRange(other.levelRange, stage);
}

}  // namespace Tarvenhold
