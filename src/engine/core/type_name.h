#pragma once

#include <string>
#include <typeindex>

namespace engine {

/// A class's name with its namespaces, joined by dots: "Oxa.Pool.PoolsMaster".
std::string FullTypeName(std::type_index type);
/// The same without namespaces or template arguments: "PoolsMaster".
std::string ShortTypeName(std::type_index type);

}  // namespace engine
