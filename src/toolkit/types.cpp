#include "toolkit/types.h"

#include "engine/content/types.h"
#include "toolkit/frame_updates.h"

namespace Oxa {

void RegisterToolkitTypes(engine::TypeRegistry& types) {
    types.Add<FrameUpdates>();
}

}  // namespace Oxa
