/*
 * Declares the call that adds the classic types to a caller's registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tarvenhold::Classic {

void RegisterClassicTypes(engine::TypeRegistry& types);

}  // namespace Tarvenhold::Classic
