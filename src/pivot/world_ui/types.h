/*
 * Declares the function that registers the world interface's component types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tarvenhold::Pivot {

void RegisterWorldUiTypes(engine::TypeRegistry& types);

}  // namespace Tarvenhold::Pivot
