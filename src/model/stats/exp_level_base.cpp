/*
 * Repairs a loaded level record in place, field by field, so that a bad level does not cost the
 * player valid experience, or the reverse.
 */
#include "model/stats/exp_level_base.h"

#include "engine/core/log.h"

namespace Tarvenhold {

void LevelSaveData::Mend(std::string_view owner) {
    if (currLevel < 0) {
        engine::Log::Warning("The stored level {} of {} lies below the first, so it counts as 0", currLevel, owner);
        currLevel = 0;
    }
    if (!engine::IsAmount(currExp)) {
        engine::Log::Warning("The stored experience {} of {} is no amount, so it counts as 0", currExp, owner);
        currExp = 0;
    }
}

}  // namespace Tarvenhold
