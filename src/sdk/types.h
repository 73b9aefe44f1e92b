/*
 * Declares the call that adds the sdk's types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace sdk {

void RegisterSdkTypes(engine::TypeRegistry& types);

}  // namespace sdk
