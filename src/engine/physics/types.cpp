#include "engine/types.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry&) {}

}  // namespace engine
