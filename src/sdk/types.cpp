#include "sdk/types.h"

namespace sdk {

void RegisterSdkTypes(engine::TypeRegistry&) {}

}  // namespace sdk
