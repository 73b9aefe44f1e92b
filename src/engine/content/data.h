#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in the content. Its text starts with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One immutable value of a content file (nothing, a text, a list or a map) that knows where it was written.
/// Copies are cheap. Asking for the wrong kind throws a `ContentError`.
class Data {
public:
    struct Entry;

    Data();
    static Data ParseYaml(const std::string& text, const std::string& file);
    /// A new map that reports this value's place.
    Data WithEntries(std::vector<Entry> entries) const;
    /// This value with `changes` laid over it: maps merge key by key, and anything else is replaced.
    Data MergedWith(const Data& changes) const;
    Data Without(std::string_view key) const;

    bool IsNull() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    /// Nothing counts as an empty list, and as an empty map.
    std::span<const Data> Items() const;
    std::span<const Entry> Entries() const;
    const Data* Find(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataBuilder;
    struct Value;

    explicit Data(Value value);

    std::shared_ptr<const Value> value;
};

struct Data::Entry {
    Data key;
    Data value;
};

}  // namespace engine
