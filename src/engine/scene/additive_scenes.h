#pragma once

#include <string_view>

/// Scenes beside the current one. These requests take their turns with those of `Load`, which ends added scenes too.
namespace engine::Scenes {

/// Creates a scene's objects beside those that are there, and raises `Loaded`. The current scene stays the current
/// one, and keeps its navigation. False, with an error logged, for an unknown scene.
bool Add(std::string_view name);
/// Destroys the objects of an added scene or of the current one, and raises `Unloaded`. Any other name does nothing.
void Unload(std::string_view name);

}  // namespace engine::Scenes
