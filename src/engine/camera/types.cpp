#include "engine/types.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry&) {}

}  // namespace engine
