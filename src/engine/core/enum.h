#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

/// The names and values of one enumeration, in the order listed.
struct EnumInfo {
    struct Member {
        std::string_view name;
        int value;
    };

    EnumInfo(std::type_index type, std::string_view names, const std::vector<int>& values);

    const Member* Find(int value) const;
    const Member* Find(std::string_view name) const;
    /// The member's name, or the number when it has none.
    std::string NameOf(int value) const;

    std::type_index type;
    /// Positive, and the same in every run.
    int id;
    std::vector<Member> members;
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) {
    DescribeEnum(value);
};

template <DescribedEnum E>
const EnumInfo& EnumInfoOf() {
    return DescribeEnum(E{});
}

template <DescribedEnum E>
std::string EnumName(E value) {
    return EnumInfoOf<E>().NameOf(static_cast<int>(value));
}

template <DescribedEnum E>
bool IsDefined(E value) {
    return EnumInfoOf<E>().Find(static_cast<int>(value)) != nullptr;
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumInfo::Member* member = EnumInfoOf<E>().Find(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <DescribedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> all;
        for (const EnumInfo::Member& member : EnumInfoOf<E>().members) all.push_back(static_cast<E>(member.value));
        return all;
    }();
    return values;
}

/// A value of any described enumeration, or none. Content writes it as `Enumeration.Member`.
struct AnyEnum {
    AnyEnum() = default;
    template <DescribedEnum E>
    AnyEnum(E member) : info(&EnumInfoOf<E>()), value(static_cast<int>(member)) {}

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const AnyEnum&) const = default;

    const EnumInfo* info = nullptr;
    int value = 0;
};

namespace detail {

template <class... Members>
std::vector<int> EnumNumbers(Members... members) {
    return {static_cast<int>(members)...};
}

}  // namespace detail
}  // namespace engine

#define ENGINE_DESCRIBE_ENUM(Enum, ...)                                                                               \
    const ::engine::EnumInfo& DescribeEnum(Enum) {                                                                    \
        using enum Enum;                                                                                              \
        static const ::engine::EnumInfo info(typeid(Enum), #__VA_ARGS__, ::engine::detail::EnumNumbers(__VA_ARGS__)); \
        return info;                                                                                                  \
    }

/// Lists the members of an enumeration, in its namespace: `ENGINE_ENUM(Side, Left, Right)`.
#define ENGINE_ENUM(Enum, ...) [[maybe_unused]] inline ENGINE_DESCRIBE_ENUM(Enum, __VA_ARGS__)
/// The same for one that is nested in a class, inside that class.
#define ENGINE_NESTED_ENUM(Enum, ...) [[maybe_unused]] friend ENGINE_DESCRIBE_ENUM(Enum, __VA_ARGS__)
