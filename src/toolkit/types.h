/*
 * Declares the registration of the toolkit's types; the registry is only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Oxa {

void RegisterToolkitTypes(engine::TypeRegistry& types);

}  // namespace Oxa
