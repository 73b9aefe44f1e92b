/*
 * Declares the framework's type registration, with the registry itself only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace CorvelFramework {

void RegisterFrameworkTypes(engine::TypeRegistry& types);

}  // namespace CorvelFramework
