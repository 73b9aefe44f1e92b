#pragma once

namespace engine {
class TypeRegistry;
}

namespace Tarvenhold::Pivot {

/// The shop with the rage, the offers and the tutorials that lead to them.
void RegisterShopTypes(engine::TypeRegistry& types);

}  // namespace Tarvenhold::Pivot
