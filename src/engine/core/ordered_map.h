#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps insertion order, so that walking it gives the same run every time.
/// It is one array searched from the front: right for dozens of entries, not for thousands.
/// Adding may move the entries, so a walk that calls out goes by index, with `At`.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    const Value* Find(const Key& key) const {
        for (const value_type& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    Value ValueOr(const Key& key, Value otherwise = {}) const {
        const Value* found = Find(key);
        return found ? *found : otherwise;
    }
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : entries.emplace_back(key, Value()).second;
    }
    /// False, and nothing changes, when the key is there already.
    bool TryAdd(Key key, Value value) {
        if (contains(key)) return false;
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    value_type& At(std::size_t index) { return entries.at(index); }
    const value_type& At(std::size_t index) const { return entries.at(index); }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(Key key) {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; }) != 0;
    }
    void clear() { entries.clear(); }
    void reserve(std::size_t count) { entries.reserve(count); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

/// The set of the same kind.
template <class Key>
class OrderedSet {
public:
    using value_type = Key;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<Key> keys) {
        for (const Key& key : keys) insert(key);
    }

    /// False when the key is there already.
    bool insert(Key key) {
        if (contains(key)) return false;
        keys.push_back(std::move(key));
        return true;
    }
    bool erase(Key key) { return std::erase(keys, key) != 0; }
    template <class Predicate>
    void EraseIf(Predicate predicate) {
        std::erase_if(keys, predicate);
    }
    bool contains(const Key& key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }
    const Key& At(std::size_t index) const { return keys.at(index); }
    void clear() { keys.clear(); }
    void reserve(std::size_t count) { keys.reserve(count); }
    std::size_t size() const { return keys.size(); }
    bool empty() const { return keys.empty(); }
    auto begin() const { return keys.begin(); }
    auto end() const { return keys.end(); }
    bool operator==(const OrderedSet&) const = default;

private:
    std::vector<Key> keys;
};

}  // namespace engine
