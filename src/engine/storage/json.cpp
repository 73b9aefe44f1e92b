#include "engine/storage/json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/storage/parse.h"

namespace engine {

struct Json::Builder {
    static constexpr int kDeepest = 32;

    static Json Convert(const nlohmann::json& source, int depth) {
        if (depth > kDeepest) throw StorageError("The JSON text is nested too deeply");
        Json value;
        if (source.is_structured()) {
            value.kind = source.is_object() ? Kind::Object : Kind::Array;
            for (const auto& item : source.items()) {
                value.items.push_back(Convert(item.value(), depth + 1));
                if (source.is_object()) value.items.back().key = item.key();
            }
            value.text = source.dump();
        } else if (source.is_string()) {
            value.kind = Kind::String;
            value.text = source.get<std::string>();
        } else if (!source.is_null()) {
            value.kind = source.is_boolean() ? Kind::Boolean : Kind::Number;
            value.text = source.dump();
        }
        return value;
    }
};

Json Json::Parse(std::string_view text) {
    try {
        return Builder::Convert(nlohmann::json::parse(text), 0);
    } catch (const nlohmann::json::parse_error& error) {
        throw StorageError("The text is not JSON from byte " + std::to_string(error.byte));
    } catch (const nlohmann::json::exception& error) {
        throw StorageError(error.what());
    }
}

std::string Json::Quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const Json& Json::operator[](std::string_view member) const {
    static const Json null;
    if (kind != Kind::Object) return null;
    const auto found = std::ranges::find(items, member, &Json::key);
    return found != items.end() ? *found : null;
}

std::optional<int> Json::AsInt() const {
    return kind == Kind::Number ? ParseText<int>(text) : std::nullopt;
}

std::optional<float> Json::AsFloat() const {
    return kind == Kind::Number ? ParseText<float>(text) : std::nullopt;
}

}  // namespace engine
