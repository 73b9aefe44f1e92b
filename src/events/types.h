/*
 * Declares the call that registers the event types; the registry is forward-declared, so including
 * this needs no engine header.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace Oxa {

void RegisterEventTypes(engine::TypeRegistry& types);

}  // namespace Oxa
