/*
 * Declares the single call that adds the interactive types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tarvenhold::Pivot {

void RegisterInteractiveTypes(engine::TypeRegistry& types);

}  // namespace Tarvenhold::Pivot
