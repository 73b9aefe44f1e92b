#include "engine/types.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry&) {}

}  // namespace engine
