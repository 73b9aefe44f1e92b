/*
 * Declares the single call that registers the level's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tarvenhold::Pivot {

void RegisterLevelTypes(engine::TypeRegistry& types);

}  // namespace Tarvenhold::Pivot
