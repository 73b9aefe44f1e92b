#pragma once

namespace engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

// Each is in the types.cpp of its folder.
void RegisterAnimationTypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterCameraTypes(TypeRegistry& types);
void RegisterDebugTypes(TypeRegistry& types);
void RegisterNavigationTypes(TypeRegistry& types);
void RegisterPhysicsTypes(TypeRegistry& types);
void RegisterRenderTypes(TypeRegistry& types);
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
