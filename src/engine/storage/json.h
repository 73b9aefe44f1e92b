#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/storage_error.h"

namespace engine {

/// A JSON value that has been read. Asking for what is not there gives null, so look-ups can be chained.
class Json {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    /// Throws StorageError when the text is not JSON.
    static Json Parse(std::string_view text);

    /// A member of an object as it stands in the text: its name and its value, both still JSON.
    struct Member {
        std::string_view key;
        std::string_view value;
    };
    /// The members of an object in the order of the text, without reading their names or values, so that one that
    /// cannot be read costs only itself, and a large one no memory. Throws StorageError when the text is no object.
    /// With `damage`, an object that is damaged or cut short after one or more whole members gives those, each ended by
    /// its comma or the closing brace, and `damage` says where; it throws only when none is whole.
    static std::vector<Member> Members(std::string_view text, std::string* damage = nullptr);
    /// The text as a JSON string literal.
    static std::string Quote(std::string_view text);

    bool Is(Kind other) const { return kind == other; }

    /// The elements of an array, or the members of an object in the order of their names.
    std::span<const Json> Items() const { return items; }
    /// The name of a member of an object.
    const std::string& Key() const { return key; }
    const Json& operator[](std::string_view member) const;

    /// A string's content; empty for null; anything else as JSON writes it, worked out when first asked for.
    const std::string& Text() const;
    /// Only for a number that has no fraction and fits.
    std::optional<int> AsInt() const;
    std::optional<float> AsFloat() const;

private:
    struct Builder;

    Kind kind = Kind::Null;
    std::string key;
    mutable std::string text;
    std::vector<Json> items;
};

}  // namespace engine
