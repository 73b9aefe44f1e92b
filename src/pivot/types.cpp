#include "pivot/types.h"

namespace Tarvenhold::Pivot {

void RegisterPivotTypes(engine::TypeRegistry&) {}

}  // namespace Tarvenhold::Pivot
