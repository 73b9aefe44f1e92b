#pragma once

namespace engine {
class TypeRegistry;
}

namespace app {

/// Every component, asset and record type of the game. Both editions are registered in every run.
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace app
