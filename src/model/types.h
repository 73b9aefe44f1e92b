/*
 * Declares the call that takes an engine type registry for the model's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tarvenhold {

void RegisterModelTypes(engine::TypeRegistry& types);

}  // namespace Tarvenhold
