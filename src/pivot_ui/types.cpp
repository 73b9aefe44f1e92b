#include "pivot_ui/types.h"

namespace Tarvenhold::Pivot {

void RegisterPivotUiTypes(engine::TypeRegistry&) {}

}  // namespace Tarvenhold::Pivot
