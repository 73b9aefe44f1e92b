#include "events/types.h"

namespace Oxa {

void RegisterEventTypes(engine::TypeRegistry&) {}

}  // namespace Oxa
