/*
 * Passes one registry through the enemy, interactive, level, player and world UI registrars in
 * turn, so that a single call covers them all.
 */
#include "pivot/types.h"

#include "pivot/enemies/types.h"
#include "pivot/interactive/types.h"
#include "pivot/level/types.h"
#include "pivot/player/types.h"
#include "pivot/world_ui/types.h"

namespace Tarvenhold::Pivot {

void RegisterPivotTypes(engine::TypeRegistry& types) {
    RegisterEnemyTypes(types);
    RegisterInteractiveTypes(types);
    RegisterLevelTypes(types);
    RegisterPlayerTypes(types);
    RegisterWorldUiTypes(types);
}

}  // namespace Tarvenhold::Pivot
