/*
 * Builds an enumeration's member table from its listed names and values, and searches it in that
 * order, so the first of several members with the same value is the one found.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/core/type_name.h"

namespace engine {

EnumInfo::EnumInfo(std::type_index type, std::string_view names, const std::vector<int>& values)
    : type(type), id(StableId(FullTypeName(type))) {
    // The size is read before the push, so it is the index of the name being added: the third name
    // takes `values[2]`.
    for (const std::string_view name : Split(names, ',')) members.push_back({Trim(name), values[members.size()]});
}

const EnumInfo::Member* EnumInfo::Find(int value) const {
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? nullptr : &*found;
}

const EnumInfo::Member* EnumInfo::Find(std::string_view name) const {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

std::string EnumInfo::NameOf(int value) const {
    const Member* member = Find(value);
    return member ? std::string(member->name) : std::to_string(value);
}

}  // namespace engine
