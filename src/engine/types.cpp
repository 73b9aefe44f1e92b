/*
 * Fills one registry with the engine's types by passing it through the registration functions of
 * the engine's folders in turn.
 */
#include "engine/types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterCameraTypes(types);
    RegisterDebugTypes(types);
    RegisterNavigationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
}

}  // namespace engine
