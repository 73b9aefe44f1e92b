/*
 * Adds the sdk's own component type, AdCard, to the registry passed in.
 */
#include "sdk/types.h"

#include "engine/content/types.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "sdk/offline/ad_card.h"

namespace sdk {

void RegisterSdkTypes(engine::TypeRegistry& types) {
    types.Add<AdCard>();
}

}  // namespace sdk
