#include "classic/types.h"

namespace Tarvenhold::Classic {

void RegisterClassicTypes(engine::TypeRegistry&) {}

}  // namespace Tarvenhold::Classic
