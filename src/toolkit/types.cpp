#include "toolkit/types.h"

namespace Oxa {

void RegisterToolkitTypes(engine::TypeRegistry&) {}

}  // namespace Oxa
