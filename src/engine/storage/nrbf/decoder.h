#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "engine/storage/nrbf/shapes.h"

namespace engine::nrbf {

/// Builds the object graph of a Document. Members are matched by name: each of ours must be there with its type,
/// and others are passed over. Throws StorageError.
class Decoder {
public:
    Decoder(const Document& document, size_t streamSize);

    template <class T>
    void DecodeRoot(T& root) {
        const Value value = document.rootId != 0 ? Value{Reference{document.rootId}} : Value{};
        if constexpr (Scalar<T>) {
            DecodeInstance(value, root);
        } else {
            Decode(value, root);
        }
    }

    template <class T>
    void Decode(const Value& value, T& target) {
        if constexpr (Scalar<T>) {
            target = FromBits<T>(BitsOf(value, PrimitiveOf<T>().first));
        } else {
            DecodeInstance(value, target);
        }
    }

    template <class T>
    void Decode(const Value& value, std::shared_ptr<T>& target) {
        target = nullptr;
        if (std::holds_alternative<Null>(value)) return;
        Shared& entry = SharedEntry(value, typeid(T));
        if (!entry.object) {
            entry.object = std::make_shared<T>();
            const int outer = std::exchange(deepest, depth);
            DecodeInstance(value, *entry.object.As<T>());
            entry.height = deepest - depth;
            deepest = std::max(deepest, outer);
        }
        target = entry.object.As<T>();
    }

    template <class T>
    void Decode(const Value& value, Items<T>& target) {
        target.items.clear();
        for (const Value& element : ArrayOf(value, target.areKeys).values) {
            T item{};
            Decode(element, item);
            target.items.push_back(std::move(item));
        }
    }

    void Decode(const Value& value, std::string& target);
    void Decode(const Value& value, StoredObject& target);
    void Decode(const Value& value, OrderedMap<std::string, StoredObject>& target);

    /// Where a map from text to StoredObject is built, a record that cannot be is left out and reported here, so that
    /// one damaged record does not cost the others. Without it such a record fails the whole stream.
    std::function<void(const std::string& key, const std::string& why)> onLostRecord;
    /// Where such a map is built, damage around its records. Needed with `onLostRecord`.
    std::function<void(const std::string& why)> onDamage;

private:
    struct Shared {
        StoredObject object;
        int height = 0;  // Of the graph below it. A long chain would overflow the stack when it is destroyed.
    };

    template <class T>
    void DecodeInstance(const Value& value, T& target) {
        const Instance& instance = InstanceOf(value, ClassOf<T>()->name);
        Reach(++depth);
        Shape<T>::Visit(target, [&](std::string_view name, auto& member) { Decode(MemberOf(instance, name), member); });
        --depth;
    }

    template <class Kind>
    const Kind& ObjectOf(const Value& value, std::string_view wanted) const;
    const Instance& InstanceOf(const Value& value, const std::string& className);
    const Array& ArrayOf(const Value& value, bool holdsKeys);
    Shared& SharedEntry(const Value& value, std::type_index type);
    static const Value& MemberOf(const Instance& instance, std::string_view name);
    /// The member of that name, or else the one at that place.
    const Value& MemberOrNth(const Instance& instance, std::string_view name, size_t index);
    static uint64_t BitsOf(const Value& value, PrimitiveType type);
    /// Builds one record of such a map, or leaves nothing of it behind.
    bool TryDecodeRecord(const Value& value, StoredObject& target, const std::string& key);
    void Reach(int level);
    void Spend(size_t effort);

    const Document& document;
    std::map<int32_t, Shared> shared;
    size_t effortLeft;
    size_t keyComparisons = 0;
    int depth = 0;
    int deepest = 0;
};

}  // namespace engine::nrbf
