#include "engine/types.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry&) {}

}  // namespace engine
