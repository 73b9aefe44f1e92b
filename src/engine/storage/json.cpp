/*
 * Turns JSON text into values in two ways. Parse hands the text to nlohmann::json and copies the
 * result into a tree of Json values, which then answers look-ups by itself. Members walks over the
 * outline of one object and gives views into the caller's text, which must outlive them; a value
 * found so can go to Parse on its own. Both report bad text as a StorageError. A number is held as
 * text and converted when asked for, and Text writes an array or object out again.
 */
#include "engine/storage/json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/storage/parse.h"

namespace engine {

// Nested in Json so that it can reach the private fields, and defined here so that the header
// needs nothing of nlohmann::json.
struct Json::Builder {
    // The root is at depth 0, so 33 brackets inside one another pass and the 34th, at depth 33,
    // throws. This also bounds the recursion of Write.
    static constexpr int kDeepest = 32;

    // Only when the text is asked for: written out at every level, a large value would cost its size again for each.
    static void Write(const Json& value, std::string& out) {
        if (value.Is(Kind::String)) {
            out += Quote(value.text);
        } else if (value.Is(Kind::Null)) {
            out += "null";
        } else if (!value.Is(Kind::Array) && !value.Is(Kind::Object)) {
            out += value.text;
        } else {
            out += value.Is(Kind::Array) ? '[' : '{';
            for (const Json& item : value.items) {
                if (&item != value.items.data()) out += ',';
                if (value.Is(Kind::Object)) out += Quote(item.key) + ':';
                // Goes straight to the one output, so the items' own cached texts stay empty.
                Write(item, out);
            }
            out += value.Is(Kind::Array) ? ']' : '}';
        }
    }

    static Json Convert(const nlohmann::json& source, int depth) {
        if (depth > kDeepest) throw StorageError("The JSON text is nested too deeply");
        Json value;
        if (source.is_structured()) {
            value.kind = source.is_object() ? Kind::Object : Kind::Array;
            for (const auto& item : source.items()) {
                value.items.push_back(Convert(item.value(), depth + 1));
                if (source.is_object()) value.items.back().key = item.key();
            }
        } else if (source.is_string()) {
            value.kind = Kind::String;
            value.text = source.get<std::string>();
        } else if (!source.is_null()) {
            // A null takes neither this branch nor the others and keeps the defaults: Kind::Null
            // and no text.
            value.kind = source.is_boolean() ? Kind::Boolean : Kind::Number;
            // Held as the library writes it, so 1.50 becomes 1.5.
            value.text = source.dump();
        }
        return value;
    }
};

namespace {

/// Finds where the members of an object begin and end, and leaves what they hold to the parser.
class Outline {
public:
    // As for the parser, the text ends at its first zero byte, as a crash can leave a file padded with them.
    explicit Outline(std::string_view text) : text(text.substr(0, text.find('\0'))) {}

    // With the text {"a":1,"b":2 and damage asked for, the comma completes a, while b meets the
    // end at byte 12, where Expect throws before b is added. The list returned holds a alone.
    std::vector<Json::Member> Members(std::string* damage) {
        std::vector<Json::Member> members;
        try {
            // As the parser does, an editor's byte-order mark is let pass.
            if (text.starts_with("\xEF\xBB\xBF")) at = 3;
            Expect('{');
            // An empty object ends here with no member. After a comma a name must follow, so
            // {"a":1,} counts as damage.
            for (bool isLast = Take('}'); !isLast;) {
                SkipSpace();
                const size_t start = at;
                if (at == text.size() || text[at] != '"') Fail();
                SkipString();
                const std::string_view key = text.substr(start, at - start);
                Expect(':');
                const std::string_view value = Value();
                // Only what follows a value tells that it is whole: a cut can fall inside a number.
                isLast = !Take(',');
                if (isLast) Expect('}');
                members.push_back({key, value});
            }
            SkipSpace();
            // Text after the closing brace is damage too, though all members are in the list by
            // then.
            if (at != text.size()) Fail();
        } catch (const StorageError& error) {
            if (!damage || members.empty()) throw;
            *damage = error.what();
        }
        return members;
    }

private:
    std::string_view Value() {
        SkipSpace();
        const size_t start = at;
        if (at == text.size()) Fail();
        if (text[at] == '"') {
            SkipString();
        } else if (text[at] == '[' || text[at] == '{') {
            // Counted, not recursed: the value may be nested to any depth.
            for (size_t depth = 0; at == start || depth > 0;) {
                if (at == text.size()) Fail();
                if (text[at] == '"') {
                    // Brackets inside a string do not count towards the depth.
                    SkipString();
                    continue;
                }
                if (text[at] == '[' || text[at] == '{') ++depth;
                // The kinds of bracket are not compared: [1} ends here as a value, and it is left
                // to the parser to refuse it.
                if (text[at] == ']' || text[at] == '}') --depth;
                ++at;
            }
        } else {
            while (at < text.size() && !IsSpace(text[at]) &&
                   std::string_view(",}]").find(text[at]) == std::string_view::npos)
                ++at;
            // Nothing stood before the comma or bracket, as after the colon in {"a":,"b":1}.
            if (at == start) Fail();
        }
        return text.substr(start, at - start);
    }

    // Starts on the opening quote and stops just past the closing one.
    void SkipString() {
        for (++at; at < text.size(); ++at) {
            if (text[at] == '\\') {
                // Passes over the escaped byte, so that an escaped quote does not end the string.
                ++at;
            } else if (text[at] == '"') {
                ++at;
                return;
            }
        }
        Fail();
    }

    static bool IsSpace(char letter) { return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r'; }

    void SkipSpace() {
        while (at < text.size() && IsSpace(text[at])) ++at;
    }

    // Spaces are passed over even when the letter is not there, so a failed try may still move the
    // position.
    bool Take(char letter) {
        SkipSpace();
        if (at == text.size() || text[at] != letter) return false;
        ++at;
        return true;
    }

    void Expect(char letter) {
        if (!Take(letter)) Fail();
    }

    [[noreturn]] void Fail() const {
        // The position is one past the end when the text stops at a backslash inside a string,
        // hence the min.
        throw StorageError("The text is not a JSON object from byte " + std::to_string(std::min(at, text.size())));
    }

    std::string_view text;
    size_t at = 0;
};

}  // namespace

std::vector<Json::Member> Json::Members(std::string_view text, std::string* damage) {
    return Outline(text).Members(damage);
}

const std::string& Json::Text() const {
    // Even an empty array is written as [], so an empty text means that it has not been written
    // yet.
    if (text.empty() && (kind == Kind::Array || kind == Kind::Object)) Builder::Write(*this, text);
    return text;
}

Json Json::Parse(std::string_view text) {
    try {
        return Builder::Convert(nlohmann::json::parse(text), 0);
    } catch (const nlohmann::json::parse_error& error) {
        // parse_error derives from the library's exception, so its handler has to come first.
        throw StorageError("The text is not JSON from byte " + std::to_string(error.byte));
    } catch (const nlohmann::json::exception& error) {
        throw StorageError(error.what());
    }
}

std::string Json::Quote(std::string_view text) {
    // Bytes that are not UTF-8 become the replacement character; the library's default handler
    // would throw on them.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const Json& Json::operator[](std::string_view member) const {
    // Static, because a reference to it is returned and may be looked up in turn: value["a"]["b"]
    // gives null when a is missing.
    static const Json null;
    if (kind != Kind::Object) return null;
    const auto found = std::ranges::find(items, member, &Json::key);
    return found != items.end() ? *found : null;
}

std::optional<int> Json::AsInt() const {
    // A string such as "5" is not a number, so it gives nothing.
    return kind == Kind::Number ? ParseText<int>(text) : std::nullopt;
}

std::optional<float> Json::AsFloat() const {
    return kind == Kind::Number ? ParseText<float>(text) : std::nullopt;
}

}  // namespace engine
