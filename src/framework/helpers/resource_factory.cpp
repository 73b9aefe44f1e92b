/*
 * Raises the error for a resource that cannot be given as the wanted type.
 */
#include "framework/helpers/resource_factory.h"

namespace Dravik {

void ThrowWrongResource(std::string_view path, std::type_index wanted) {
    throw std::logic_error(fmt::format("The resource \"{}\" is no {}", path, engine::ShortTypeName(wanted)));
}

}  // namespace Dravik
