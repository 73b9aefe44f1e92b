/*
 * Derives, at compile time, how a C++ type appears in a stream: its name, its members and the kind
 * of slot each one needs. Shape is chosen by type, and NameOf and SlotTypeOf recurse through
 * element types. ClassOf runs the same Visit over a const sample to collect the members, so a
 * description cannot drift from what a visit hands out. ToPrimitive and FromBits carry numbers
 * through one 64-bit pattern.
 */
#pragma once

#include <bit>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/storage/nrbf/document.h"
#include "engine/storage/storage_error.h"
#include "engine/storage/stored.h"

/// What each storable C++ type is called in a stream, and which members it has there.
namespace engine::nrbf {

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// A type without element_type makes this false and is no compile error, so it can be asked of any
// type.
template <class T>
concept SharedPointer = std::is_same_v<T, std::shared_ptr<typename T::element_type>>;

template <Scalar T>
constexpr std::pair<PrimitiveType, std::string_view> PrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return {PrimitiveType::Boolean, "System.Boolean"};
    } else if constexpr (std::is_same_v<T, float>) {
        return {PrimitiveType::Single, "System.Single"};
    } else if constexpr (std::is_same_v<T, double>) {
        return {PrimitiveType::Double, "System.Double"};
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return {PrimitiveType::Int64, "System.Int64"};
    } else {
        // Enums share Int32 with int32_t, whatever their underlying type. Other widths, such as
        // int16_t, stop the build here.
        static_assert(std::is_same_v<T, int32_t> || std::is_enum_v<T>, "This kind of number cannot be stored");
        return {PrimitiveType::Int32, "System.Int32"};
    }
}

template <Scalar T>
Primitive ToPrimitive(T value) {
    if constexpr (std::is_same_v<T, float>) {
        // The upper 32 bits stay zero: 1.0f becomes 0x3F800000.
        return {PrimitiveType::Single, std::bit_cast<uint32_t>(value)};
    } else if constexpr (std::is_same_v<T, double>) {
        return {PrimitiveType::Double, std::bit_cast<uint64_t>(value)};
    } else {
        // A negative number is sign-extended, so an int32_t of -1 sets all 64 bits. Its low four
        // bytes alone still hold the whole value.
        return {PrimitiveOf<T>().first, static_cast<uint64_t>(value)};
    }
}

template <Scalar T>
T FromBits(uint64_t bits) {
    if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<float>(static_cast<uint32_t>(bits));
    } else if constexpr (std::is_same_v<T, double>) {
        return std::bit_cast<double>(bits);
    } else if constexpr (std::is_enum_v<T>) {
        // Narrowed to int32_t first, so that 0xFFFFFFFF becomes -1 whether or not the upper half
        // was filled with the sign.
        return static_cast<T>(static_cast<int32_t>(bits));
    } else {
        return static_cast<T>(bits);
    }
}

/// Stands for an array member, as opposed to a list, which is a class around one.
template <class T>
struct Items {
    std::vector<T> items;
    // Set for the keys of sets and maps, so that a visitor can tell them from plain values.
    bool areKeys = false;
};

/// Has `Name()`, and `Visit(object, visit)`, which calls `visit(name, member)` for each member. A container's members
/// are arrays made for the visit: its items are copied into them before, and taken from them after unless it is const.
template <class T>
struct Shape;

template <class T>
std::string NameOf() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "System.String";
    } else if constexpr (std::is_same_v<T, StoredObject>) {
        return "System.Object";
    } else if constexpr (SharedPointer<T>) {
        // A pointer goes by the name of what it points to, so a shared_ptr<T> and a T have the
        // same name.
        return NameOf<typename T::element_type>();
    } else {
        return Shape<T>::Name();
    }
}

template <StoredRecord T>
struct Shape<T> {
    static std::string Name() { return std::string(T::kStoredName); }
    static void Visit(auto& record, auto&& visit) { ForEachStoredMember(record, visit); }
};

/// A number that stands alone is boxed.
template <Scalar T>
struct Shape<T> {
    static std::string Name() { return std::string(PrimitiveOf<T>().second); }
    static void Visit(auto& value, auto&& visit) { visit("m_value", value); }
};

template <class T>
struct Shape<std::vector<T>> {
    // NameOf recurses, so a list of lists nests its brackets, with the innermost element's name in
    // the middle.
    static std::string Name() { return "Vossel.Storage.List`1[" + NameOf<T>() + "]"; }

    template <class List>
    static void Visit(List& list, auto&& visit) {
        // A copy even when the list is mutable: if the visitor throws, the list still has its old
        // items.
        Items<T> values{list};
        visit("values", values);
        if constexpr (!std::is_const_v<List>) list = std::move(values.items);
    }
};

template <class T>
struct Shape<OrderedSet<T>> {
    static std::string Name() { return "Vossel.Storage.Set`1[" + NameOf<T>() + "]"; }

    template <class Set>
    static void Visit(Set& set, auto&& visit) {
        Items<T> keys{.areKeys = true};
        for (const T& key : set) keys.items.push_back(key);
        visit("keys", keys);
        if constexpr (!std::is_const_v<Set>) {
            // Emptied first, so that nothing from before the visit mixes with the visited keys.
            set.clear();
            for (const T& key : keys.items) set.insert(key);
        }
    }
};

template <class K, class V>
struct Shape<OrderedMap<K, V>> {
    static std::string Name() { return "Vossel.Storage.Map`2[" + NameOf<K>() + "," + NameOf<V>() + "]"; }

    template <class Map>
    static void Visit(Map& map, auto&& visit) {
        Items<K> keys{.areKeys = true};
        Items<V> values;
        for (const auto& [key, value] : map) {
            keys.items.push_back(key);
            values.items.push_back(value);
        }
        visit("keys", keys);
        visit("values", values);
        if constexpr (!std::is_const_v<Map>) {
            // Checked before the map is cleared, so a mismatch leaves it as it was. The loop below
            // relies on equal sizes when it indexes both arrays.
            if (keys.items.size() != values.items.size()) throw StorageError("A map's keys and values do not pair up");
            map.clear();
            for (size_t i = 0; i < keys.items.size(); ++i) map[keys.items[i]] = std::move(values.items[i]);
            // Assigning to a repeated key overwrites its value and adds no entry: the keys a, b, a
            // leave a size of 2 against 3. By then the map has already been refilled.
            if (map.size() != keys.items.size()) throw StorageError("A map holds a key twice");
        }
    }
};

// The empty tag carries the type as an argument, so that overloading can pick the version for
// Items, which a function template cannot partially specialise.
template <class T>
SlotType SlotTypeOf(std::type_identity<T>) {
    if constexpr (Scalar<T>) {
        return {BinaryType::Primitive, PrimitiveOf<T>().first};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {BinaryType::String};
    } else if constexpr (std::is_same_v<T, StoredObject>) {
        return {BinaryType::Object};
    } else {
        return {.kind = BinaryType::Class, .className = NameOf<T>()};
    }
}

template <class T>
SlotType SlotTypeOf(std::type_identity<Items<T>>) {
    if constexpr (Scalar<T>) {
        return {BinaryType::PrimitiveArray, PrimitiveOf<T>().first};
    } else {
        // An array of anything but numbers and texts is an array of objects, so its slot does not
        // name the element class.
        return {std::is_same_v<T, std::string> ? BinaryType::StringArray : BinaryType::ObjectArray};
    }
}

template <class T>
const std::shared_ptr<const Class>& ClassOf() {
    // Built on the first call for each T and shared by later ones.
    static const std::shared_ptr<const Class> described = [] {
        Class type{.name = NameOf<T>(), .isSystem = Scalar<T>};
        // Const, so that Visit takes nothing back from it. Its containers are empty, yet their
        // arrays are still visited, and only the static types matter here. T must be
        // default-constructible.
        const T sample{};
        Shape<T>::Visit(sample, [&type]<class M>(std::string_view name, const M&) {
            type.members.push_back({std::string(name), SlotTypeOf(std::type_identity<M>{})});
        });
        return std::make_shared<const Class>(std::move(type));
    }();
    return described;
}

}  // namespace engine::nrbf
