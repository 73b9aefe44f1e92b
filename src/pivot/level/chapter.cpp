/*
 * Checks both bounds before pointing into the chapter's own vector.
 */
#include "pivot/level/chapter.h"

namespace Tarvenhold::Pivot {

const Stage* Chapter::TryGetStage(int index) const {
    return index >= 0 && index < StagesCount() ? &stages[index] : nullptr;
}

}  // namespace Tarvenhold::Pivot
