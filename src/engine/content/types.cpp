/*
 * Maps the names written in content to registered classes and enumerations. Registering a class
 * stores one entry, filed under its type and under each name that NamesOf derives; enumerations
 * are filed by name only. Lookups by name go through PickOne, which fails unless exactly one
 * candidate fits, so registering another class can make a short name ambiguous.
 */
#include "engine/content/types.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/statics.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

/// The class's name with any choice of its namespaces in front.
std::vector<std::string> NamesOf(std::type_index type) {
    const std::string full = FullTypeName(type);
    // Cutting at `<` keeps dots inside template arguments from counting as scopes.
    std::string scopes = full.substr(0, full.find('<'));
    std::vector<std::string> names{ShortTypeName(type)};
    for (std::size_t dot; (dot = scopes.rfind('.')) != std::string::npos;) {
        scopes.resize(dot);
        const std::string scope = scopes.substr(scopes.rfind('.') + 1);
        // The list doubles with each namespace: `a.b.C` gives `C`, then `b.C`, then `a.C` and
        // `a.b.C`. The count is taken first because the loop appends to the list it reads.
        for (std::size_t i = 0, count = names.size(); i < count; ++i) names.push_back(scope + "." + names[i]);
    }
    return names;
}

template <class Info, class Fits>
const Info& PickOne(const std::unordered_multimap<std::string, const Info*>& byName, std::string_view name,
                    const char* what, const Data& where, Fits fits) {
    const Info* found = nullptr;
    for (auto [each, end] = byName.equal_range(std::string(name)); each != end; ++each) {
        const Info* info = each->second;
        // One entry can sit under a name twice, as `a.a.C` yields `a.C` for either `a`; that is
        // not an ambiguity.
        if (!fits(*info) || info == found) continue;
        if (found) {
            where.Fail(
                fmt::format("\"{}\" may mean {} or {}", name, FullTypeName(found->type), FullTypeName(info->type)));
        }
        found = info;
    }
    if (!found) where.Fail(fmt::format("unknown {} \"{}\"", what, name));
    return *found;
}

}  // namespace

TypeInfo& TypeRegistry::Insert(TypeInfo info) {
    TypeInfo*& known = byType[info.type];
    // A class registered again keeps its first entry, and the new info is dropped.
    if (known) return *known;
    info.fullName = FullTypeName(info.type);
    // A deque does not move its elements when it grows at the end, so the pointers in both maps
    // stay valid.
    known = &types.emplace_back(std::move(info));
    for (std::string& name : NamesOf(known->type)) byName.emplace(std::move(name), known);
    return *known;
}

void TypeRegistry::Insert(const EnumInfo& info) {
    for (std::string& name : NamesOf(info.type)) enumsByName.emplace(std::move(name), &info);
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Of(std::type_index type) const {
    const TypeInfo* info = Find(type);
    if (!info) throw std::logic_error(FullTypeName(type) + " is not a registered type");
    return *info;
}

const TypeInfo* TypeRegistry::ForExtension(std::string_view extension) const {
    // Goes in registration order, so the first class with the extension wins.
    for (const TypeInfo& info : types) {
        if (std::ranges::count(info.extensions, extension) != 0) return &info;
    }
    return nullptr;
}

const TypeInfo& TypeRegistry::Named(std::string_view name, TypeInfo::Kind kind, const Data& where) const {
    constexpr const char* kKinds[] = {"component type", "asset type", "record type"};
    // Only entries of the wanted kind compete, so a component and an asset may share a name.
    return PickOne(byName, name, kKinds[static_cast<int>(kind)], where,
                   [&](const TypeInfo& info) { return info.kind == kind; });
}

const EnumInfo& TypeRegistry::EnumNamed(std::string_view name, const Data& where) const {
    return PickOne(enumsByName, name, "enumeration", where, [](const EnumInfo&) { return true; });
}

TypeRegistry& Types() {
    return Static<TypeRegistry>();
}

}  // namespace engine
