/*
 * Registers the debug GUI's skin asset with the type registry.
 */
#include "engine/types.h"

#include "engine/content/types.h"
#include "engine/debug/gui_skin.h"

namespace engine {

void RegisterDebugTypes(TypeRegistry& types) {
    types.Add<GuiSkin>();
}

}  // namespace engine
