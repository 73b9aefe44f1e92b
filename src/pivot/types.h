/*
 * Declares the one call that registers this namespace's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tarvenhold::Pivot {

void RegisterPivotTypes(engine::TypeRegistry& types);

}  // namespace Tarvenhold::Pivot
