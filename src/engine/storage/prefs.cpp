#include "engine/storage/prefs.h"

#include <cmath>
#include <map>
#include <ranges>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/text.h"
#include "engine/scene/app.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/save_files.h"

namespace engine::Prefs {

namespace {

using Value = std::variant<int, float, std::string>;

/// A value with its key and itself in JSON, written when it is set: quoting allocates, and a commit must not.
struct Entry {
    Value value;
    std::string quotedKey;
    std::string json;
};
using Values = std::map<std::string, Entry, std::less<>>;

/// Into a text that keeps its memory from one value to the next.
void WriteJson(const Value& value, std::string& json) {
    json.clear();
    if (const auto* text = std::get_if<std::string>(&value)) {
        json = Json::Quote(*text);
    } else if (const auto* whole = std::get_if<int>(&value)) {
        fmt::format_to(std::back_inserter(json), "{}", *whole);
    } else {
        fmt::format_to(std::back_inserter(json), "{}", std::get<float>(value));
        // A float must not read back as an int.
        if (json.find_first_of(".e") == std::string::npos) json += ".0";
    }
}

/// One value of the file, or nothing when it is of another kind or cannot be read. Read on its own, so that it costs
/// nothing else.
std::optional<Value> ValueOf(std::string_view quotedKey, std::string_view json) {
    const auto leftOut = [&](std::string_view why) {
        Log::Warning("The preference {} holds {}, which {}, and is left out.", Printable(quotedKey), Printable(json),
                     why);
        return std::nullopt;
    };
    // Never read: no value of these kinds is kept, however large or deep.
    if (json.starts_with('[') || json.starts_with('{')) return leftOut("is neither a number that fits nor a text");
    Json value;
    try {
        value = Json::Parse(json);
    } catch (const StorageError&) {
        return leftOut("cannot be read");
    }
    if (value.Is(Json::Kind::String)) return value.Text();
    if (const std::optional<int> whole = value.AsInt()) return *whole;
    if (const std::optional<float> number = value.AsFloat()) return *number;
    return leftOut("is neither a number that fits nor a text");
}

/// Whatever of the text can be read. A value that cannot, or is of any other kind, is left out with a warning, and
/// marks it damaged; so does a name given twice, and damage around the values, of which those that lie whole before it
/// are kept.
Values FromJson(const std::filesystem::path& path, std::string_view text, bool& isDamaged) {
    Values values;
    std::string damage;
    const std::vector<Json::Member> members = Json::Members(text, &damage);
    if (!damage.empty()) {
        Log::Warning("The preferences in {} are damaged, and those that lie whole before the damage are kept. {}",
                     path.string(), damage);
        isDamaged = true;
    }
    for (const auto& [quotedKey, json] : members) {
        Json key;
        try {
            key = Json::Parse(quotedKey);
        } catch (const StorageError&) {
            Log::Warning("A preference named {} cannot be read, and is left out.", Printable(quotedKey));
            isDamaged = true;
            continue;
        }
        std::optional<Value> value = ValueOf(quotedKey, json);
        if (!value) {
            isDamaged = true;
            continue;
        }
        // The game writes each name once; the value that an earlier one held is kept only in the copy.
        if (values.contains(key.Text())) {
            Log::Warning("The preference {} is there twice, and only its last value is kept.", Printable(quotedKey));
            isDamaged = true;
        }
        Entry& entry = values[key.Text()];
        entry.value = std::move(*value);
        entry.quotedKey = Json::Quote(key.Text());
        WriteJson(entry.value, entry.json);
    }
    return values;
}

void WriteJson(const Values& values, std::string& text) {
    text.assign(1, '{');
    for (const Entry& entry : values | std::views::values) {
        if (text.size() > 1) text += ',';
        text += "\n  ";
        text += entry.quotedKey;
        text += ": ";
        text += entry.json;
    }
    text += "\n}\n";
}

class Store : public Tracked {
public:
    Store() {
        Load();
        App::FocusChanged().Add(this, &Store::OnFocusChanged);
        App::Quitting().Add(this, &Store::SaveAndWait);
    }

    ~Store() override { SaveAndWait(); }

    const Value* Find(std::string_view key) const {
        const Entry* entry = FindEntry(key);
        return entry ? &entry->value : nullptr;
    }

    const Entry* FindEntry(std::string_view key) const {
        const auto found = values.find(key);
        return found != values.end() ? &found->second : nullptr;
    }

    void Set(std::string_view key, Value value) {
        auto found = values.find(key);
        if (found == values.end()) {
            found = values.emplace(key, Entry{.quotedKey = Json::Quote(key)}).first;
        } else if (found->second.value == value) {
            return;
        }
        found->second.value = std::move(value);
        WriteJson(found->second.value, found->second.json);
        isChanged = true;
    }

    void Delete(std::string_view key) { isChanged |= values.erase(std::string(key)) > 0; }

    void DeleteAll() {
        isChanged |= !values.empty();
        values.clear();
    }

    void Save() {
        if (!SaveFiles::MayWrite(path)) return;
        const bool mustRetry = ReportFailure();
        if (!std::exchange(isChanged, false) && !mustRetry) return;
        WriteJson(values, text);
        writer.Write(text);
    }

    /// True when everything set is on disk.
    bool SaveAndWait() {
        writer.Finish();
        Save();
        writer.Finish();
        return !ReportFailure() && SaveFiles::MayWrite(path);
    }

private:
    void Load() {
        std::optional<std::string> file;
        try {
            file = SaveFiles::Read(path);
            bool isDamaged = false;
            if (file) values = FromJson(path, *file, isDamaged);
            if (!isDamaged) return;
            SaveFiles::KeepCopyAside(path, *file);
            // The next commit writes what could be read.
            isChanged = true;
        } catch (const StorageError& error) {
            Log::Warning("The preferences in {} cannot be read and start afresh. {}", path.string(), error.what());
            Files::KeepAside(path);
        }
    }

    void OnFocusChanged(bool hasFocus) {
        if (!hasFocus) SaveAndWait();
    }

    /// True while writes fail. Warns only when they begin to, since the game commits every second.
    bool ReportFailure() {
        const std::optional<std::string> failure = writer.Failure();
        if (failure && !isFailing) Log::Warning("The preferences were not saved. {}", *failure);
        return isFailing = failure.has_value();
    }

    const std::filesystem::path path = File();
    BackgroundWriter writer{path};
    Values values;
    /// The last text committed; its memory is used again.
    std::string text;
    bool isChanged = false;
    bool isFailing = false;
};

template <class T>
const T* Get(std::string_view key) {
    return std::get_if<T>(Static<Store>().Find(key));
}

}  // namespace

std::filesystem::path File() {
    return App::DataFolder() / "prefs.json";
}

bool HasKey(std::string_view key) {
    return Static<Store>().Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Get<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    // JSON has one kind of number, and another program may have written 2.0 as 2.
    if (const int* whole = Get<int>(key)) return static_cast<float>(*whole);
    const float* value = Get<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Get<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::string AsJson(std::string_view key) {
    const Entry* entry = Static<Store>().FindEntry(key);
    return entry ? entry->json : "null";
}

void SetInt(std::string_view key, int value) {
    Static<Store>().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) return DeleteKey(key);
    Static<Store>().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Static<Store>().Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    Static<Store>().Delete(key);
}

void DeleteAll() {
    Static<Store>().DeleteAll();
}

bool SaveAndWait() {
    return Static<Store>().SaveAndWait();
}

void Save() {
    if (App::HasFocus() && !App::IsQuitting()) {
        Static<Store>().Save();
    } else {
        Static<Store>().SaveAndWait();
    }
}

}  // namespace engine::Prefs
