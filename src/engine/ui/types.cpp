#include "engine/types.h"

namespace engine {

void RegisterUiTypes(TypeRegistry&) {}

}  // namespace engine
