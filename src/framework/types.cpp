#include "framework/types.h"

namespace CorvelFramework {

void RegisterFrameworkTypes(engine::TypeRegistry&) {}

}  // namespace CorvelFramework
