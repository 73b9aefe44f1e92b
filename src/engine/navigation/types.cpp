#include "engine/types.h"

#include "engine/content/types.h"
#include "engine/core/statics.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_obstacle.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/navigation/navigation_world.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavigationAgent>();
    types.Add<NavigationObstacle>();
    types.Add<NavigationSurface>();
    // It has to be listening before the first scene is prepared.
    Static<NavigationWorld>();
}

}  // namespace engine
