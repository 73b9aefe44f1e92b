#include "engine/types.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry&) {}

}  // namespace engine
