#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/content/fields.h"

namespace Vinteral {

/// A member's name is its key at the remote service.
enum class RemoteConfigKey { BalanceType = 0, InterStartLevel = 1, MainHero = 10 };
ENGINE_ENUM(RemoteConfigKey, BalanceType, InterStartLevel, MainHero)

enum class RemoteConfigType { Int, String, Float, Bool };
ENGINE_ENUM(RemoteConfigType, Int, String, Float, Bool)

using RemoteConfigValue = std::variant<int, std::string, float, bool>;

/// Nothing when the text is no value of that type.
std::optional<RemoteConfigValue> ParseRemoteValue(const std::string& text, RemoteConfigType type);

struct RemoteConfigEntry {
    bool IsValidDefaultValue() const { return ParseRemoteValue(DefaultValue, Type).has_value(); }

    RemoteConfigKey Key{};
    RemoteConfigType Type = RemoteConfigType::Int;
    std::string DefaultValue;
    std::string CurrentValue;
    ENGINE_FIELDS(RemoteConfigEntry, Key, Type, DefaultValue)
};

}  // namespace Vinteral
