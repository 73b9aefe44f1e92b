/*
 * Hashes and compares delegates by target, owner and method; the hash takes only the first method
 * word, which equal delegates share.
 */
#include "engine/core/delegate.h"

namespace engine {

std::size_t DelegateBase::Hash() const {
    return (reinterpret_cast<std::uintptr_t>(target) * 31 + method[0]) * 31 + owner.Key();
}

bool DelegateBase::SameAs(const DelegateBase& other) const {
    return target == other.target && owner == other.owner && method == other.method;
}

}  // namespace engine
