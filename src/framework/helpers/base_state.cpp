/*
 * Reports a `GotoState` whose class matched no available state, giving the target's short name and
 * the asking state's full one.
 */
#include "framework/helpers/base_state.h"

#include "engine/core/type_name.h"

namespace Dravik {

void ThrowUnlistedTransition(std::type_index from, std::type_index to) {
    throw std::logic_error(engine::ShortTypeName(to) + " is not among the available states of " +
                           engine::FullTypeName(from));
}

}  // namespace Dravik
