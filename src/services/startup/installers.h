#pragma once

#include "services/startup/container.h"

namespace Vinteral {

/// Binds what lives for the whole run.
struct VinteralProjectInstaller {
    static void InstallBindings(Container& container);
};

/// Binds what each scene has of its own.
struct VinteralSceneInstaller {
    static void InstallBindings(Container& container);
};

/// Installed when the first service asks for a dependency.
Container& ProjectContainer();
/// Made anew for each scene that is loaded; its parent is the project's.
Container& SceneContainer();

}  // namespace Vinteral
