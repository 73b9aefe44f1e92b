/*
 * Fills one registry by handing it in turn to nine registration functions, from the sdk's to the
 * classic edition's. Launch and the play benchmarks both pass this function as a callback, so a
 * module added to the list reaches them both.
 */
#include "app/types.h"

#include "classic/types.h"
#include "events/types.h"
#include "framework/types.h"
#include "model/types.h"
#include "pivot/types.h"
#include "pivot_ui/types.h"
#include "sdk/types.h"
#include "services/types.h"
#include "toolkit/types.h"

namespace app {

void RegisterGameTypes(engine::TypeRegistry& types) {
    sdk::RegisterSdkTypes(types);
    Oxa::RegisterToolkitTypes(types);
    Oxa::RegisterEventTypes(types);
    CorvelFramework::RegisterFrameworkTypes(types);
    Tarvenhold::RegisterModelTypes(types);
    Vinteral::RegisterServiceTypes(types);
    Tarvenhold::Pivot::RegisterPivotTypes(types);
    Tarvenhold::Pivot::RegisterPivotUiTypes(types);
    Tarvenhold::Classic::RegisterClassicTypes(types);
}

}  // namespace app
