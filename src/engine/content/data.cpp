/*
 * Parses YAML into shared, immutable values and answers questions about them. `DataBuilder` keeps
 * a stack of the lists and maps still open; a finished value goes into the innermost of them, or
 * becomes the root. Merging and leaving out make a new map that shares the untouched values, so
 * other holders see no change. Values carry their file and line, which `Fail` puts in front of its
 * message.
 */
#include "engine/content/data.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace engine {

struct Data::Value {
    enum class Kind { Null, Text, List, Map };

    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    // While a map is being parsed, this holds its keys and values in turn; `OnMapEnd` moves them
    // to `entries`.
    std::vector<Data> items;
    std::vector<Entry> entries;
};

/// Builds values straight from the parser's events, which is much faster than going through its node tree.
class DataBuilder final : public YAML::EventHandler {
public:
    explicit DataBuilder(const std::string& file) : file(std::make_shared<const std::string>(file)) {}

    Data root;

private:
    using Kind = Data::Value::Kind;

    struct Open {
        Data::Value value;
        YAML::anchor_t anchor;
    };

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (std::exchange(started, true)) Data(At(mark, Kind::Null)).Fail("a file holds one document");
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Data(At(mark, Kind::Null)), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is filed only when its value is complete, so one that is missing here belongs
        // to a value still open around the alias, as in `&a [*a]`.
        if (!anchors.contains(anchor)) Data(At(mark, Kind::Null)).Fail("a value contains itself");
        Add(anchors.at(anchor), YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Data::Value value = At(mark, Kind::Text);
        value.text = text;
        Add(Data(std::move(value)), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Kind::List), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Kind::Map), anchor});
    }
    void OnSequenceEnd() override {
        Open list = Close();
        Add(Data(std::move(list.value)), list.anchor);
    }
    void OnMapEnd() override {
        Open map = Close();
        // `{a: 1, b: 2}` arrives as a, 1, b, 2, hence the steps of two below.
        const std::vector<Data> pairs = std::exchange(map.value.items, {});
        // A set, so that a map of many thousand entries is checked in linear time.
        std::unordered_set<std::string_view> keys;
        keys.reserve(pairs.size() / 2);
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
            // `Text` refuses a key that is itself a list or a map.
            const std::string& key = pairs[i].Text();
            if (!keys.insert(key).second) pairs[i].Fail("\"" + key + "\" is given twice");
            map.value.entries.push_back({pairs[i], pairs[i + 1]});
        }
        const Data data(std::move(map.value));
        const Data* merged = data.Find("<<");
        // The map's own entries are laid over the merged ones and win: `{<<: {a: 1, b: 2}, b: 3}`
        // gives a = 1 and b = 3.
        Add(merged ? merged->MergedWith(data.Without("<<")) : data, map.anchor);
    }

    // The parser counts lines from 0, people from 1.
    Data::Value At(const YAML::Mark& mark, Kind kind) const { return {kind, file, mark.line + 1}; }
    Open Close() {
        Open last = std::move(open.back());
        open.pop_back();
        return last;
    }
    void Add(const Data& data, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = data;
        if (open.empty()) {
            root = data;
        } else {
            open.back().value.items.push_back(data);
        }
    }

    std::shared_ptr<const std::string> file;
    bool started = false;
    std::vector<Open> open;
    std::unordered_map<YAML::anchor_t, Data> anchors;
};

Data::Data() {
    // One null value serves all default `Data`, which thus cost no allocation and still have a
    // `value` to read.
    static const auto nothing = std::make_shared<const Value>();
    value = nothing;
}

Data::Data(Value value) : value(std::make_shared<const Value>(std::move(value))) {}

// An empty text gives a null value. `DeepRecursion` has to be caught before `Exception`, its base,
// which would otherwise take it. A `ContentError` from the builder passes through both, as it is
// no YAML exception.
Data Data::ParseYaml(const std::string& text, const std::string& file) {
    DataBuilder builder(file);
    try {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        // Whatever follows the first document would be lost without a word; the builder refuses it.
        if (parser.HandleNextDocument(builder)) parser.HandleNextDocument(builder);
    } catch (const YAML::DeepRecursion& error) {
        // The parser's own word for this is only "bad file".
        throw ContentError(fmt::format("{}:{}: values are nested too deeply to be read", file, error.mark.line + 1));
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
    return builder.root;
}

Data Data::WithEntries(std::vector<Entry> entries) const {
    return Data({Value::Kind::Map, value->file, value->line, {}, {}, std::move(entries)});
}

Data Data::MergedWith(const Data& changes) const {
    // Null is no map either, so a key written without a value clears what was inherited.
    if (!IsMap() || !changes.IsMap()) return changes;
    std::vector<Entry> merged = value->entries;
    // The views point into texts held by shared values, so they stay good when `merged` grows and
    // moves its entries.
    std::unordered_map<std::string_view, std::size_t> positions;
    positions.reserve(merged.size() + changes.Entries().size());
    for (std::size_t i = 0; i < merged.size(); ++i) positions.emplace(merged[i].key.Text(), i);
    for (const Entry& change : changes.Entries()) {
        // A new key gets the index that `push_back` is about to fill. Laying `{b: {y: 3}, c: 4}`
        // over `{a: 1, b: {x: 1, y: 2}}` finds b at 1 and merges it to `{x: 1, y: 3}`, then adds c
        // at 2.
        const auto [same, added] = positions.emplace(change.key.Text(), merged.size());
        if (added) {
            merged.push_back(change);
        } else {
            merged[same->second].value = merged[same->second].value.MergedWith(change.value);
        }
    }
    // Faults in the merged map are reported where the changes were written, not at the base.
    return changes.WithEntries(std::move(merged));
}

// Gives a map even for null, then an empty one. A missing key is no fault.
Data Data::Without(std::string_view key) const {
    std::vector<Entry> kept(Entries().begin(), Entries().end());
    std::erase_if(kept, [&](const Entry& entry) { return entry.key.Text() == key; });
    return WithEntries(std::move(kept));
}

bool Data::IsNull() const {
    return value->kind == Value::Kind::Null;
}

bool Data::IsText() const {
    return value->kind == Value::Kind::Text;
}

bool Data::IsList() const {
    return value->kind == Value::Kind::List;
}

bool Data::IsMap() const {
    return value->kind == Value::Kind::Map;
}

const std::string& Data::Text() const {
    if (!IsText()) Fail("expected a single value");
    return value->text;
}

std::span<const Data> Data::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return value->items;
}

std::span<const Data::Entry> Data::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return value->entries;
}

const Data* Data::Find(std::string_view key) const {
    for (const Entry& entry : Entries()) {
        // Points into the shared value, so it is good only while some `Data` still holds that
        // value.
        if (entry.key.Text() == key) return &entry.value;
    }
    return nullptr;
}

void Data::Fail(std::string_view problem) const {
    // A default `Data` has no file and reports as "content:0".
    throw ContentError(fmt::format("{}:{}: {}", value->file ? *value->file : "content", value->line, problem));
}

}  // namespace engine
