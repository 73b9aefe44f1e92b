/*
 * Declares the call that adds the player's types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tarvenhold::Pivot {

void RegisterPlayerTypes(engine::TypeRegistry& types);

}  // namespace Tarvenhold::Pivot
