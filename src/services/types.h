/*
 * Declares the registration call, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Vinteral {

void RegisterServiceTypes(engine::TypeRegistry& types);

}  // namespace Vinteral
