#pragma once

#include "engine/content/fields.h"

// For enumerations whose members are bits.

namespace engine {

/// Whether every flag of `wanted` is set.
template <DescribedEnum E>
bool HasFlags(E flags, E wanted) {
    return (static_cast<int>(flags) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

/// Reads one member, or a list of them. Call it from the enumeration's own `ReadValue`.
template <DescribedEnum E>
void ReadFlags(E& flags, const Data& data, Reader&) {
    const EnumInfo& info = EnumInfoOf<E>();
    int bits = 0;
    if (data.IsList()) {
        for (const Data& item : data.Items()) bits |= detail::ReadEnum(item, info);
    } else {
        bits = detail::ReadEnum(data, info);
    }
    flags = static_cast<E>(bits);
}

}  // namespace engine
