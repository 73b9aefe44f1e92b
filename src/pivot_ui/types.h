/*
 * Declares the one call that registers the pivot UI's classes.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tarvenhold::Pivot {

void RegisterPivotUiTypes(engine::TypeRegistry& types);

}  // namespace Tarvenhold::Pivot
