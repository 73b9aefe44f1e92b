/*
 * Registers the brain, the noise and the virtual camera with the given type registry.
 */
#include "engine/types.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise.h"
#include "engine/content/types.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& types) {
    types.Add<CameraBrain>();
    types.Add<CameraNoise>();
    types.Add<VirtualCamera>();
}

}  // namespace engine
