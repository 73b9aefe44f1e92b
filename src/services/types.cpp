#include "services/types.h"

namespace Vinteral {

void RegisterServiceTypes(engine::TypeRegistry&) {}

}  // namespace Vinteral
