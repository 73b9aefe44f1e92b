#include "engine/types.h"

namespace engine {

void RegisterDebugTypes(TypeRegistry&) {}

}  // namespace engine
