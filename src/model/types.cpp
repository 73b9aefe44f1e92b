#include "model/types.h"

namespace Tarvenhold {

void RegisterModelTypes(engine::TypeRegistry&) {}

}  // namespace Tarvenhold
