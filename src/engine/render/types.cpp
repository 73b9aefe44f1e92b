#include "engine/types.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry&) {}

}  // namespace engine
