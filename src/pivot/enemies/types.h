/*
 * Declares the one function that adds the enemy types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tarvenhold::Pivot {

void RegisterEnemyTypes(engine::TypeRegistry& types);

}  // namespace Tarvenhold::Pivot
