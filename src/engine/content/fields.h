#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/data.h"
#include "engine/core/enum.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

// Described fields: a class lists its designer-set members once, with ENGINE_FIELDS, and that list drives reading
// them from content, checking them, and copying them from a template.
namespace engine {

class Reader;

/// Maps the objects of a tree being copied to their copies.
class Remap {
public:
    void Add(const Object& original, Object& copy);
    void Seal();
    /// The copy of an object inside the tree, or null for one outside it.
    Object* Find(Identity original) const;

private:
    std::vector<std::pair<std::uint64_t, Object*>> copies;
};

/// What can be done with a value of one type.
struct ValueOps {
    void (*read)(void* value, const Data& data, Reader& reader);
    void (*copy)(const void* from, void* to, const Remap& remap);
};

struct Field {
    std::string_view name;
    std::ptrdiff_t offset;
    const ValueOps* ops;
};

/// The described fields of one class, those of its bases first.
class FieldList {
public:
    explicit FieldList(std::type_index type) : type(type) {}

    template <class T>
    static const FieldList& Of(const T& sample);
    template <class... Values>
    void Add(const void* object, std::string_view names, const Values&... values);

    void Read(void* object, const Data& data, Reader& reader) const;
    void Copy(const void* from, void* to, const Remap& remap) const;

private:
    void Append(std::string_view names, std::initializer_list<Field> added);

    std::type_index type;
    std::vector<Field> fields;
};

/// Base of records of which content picks the class, with a `type` key. Hold one in a `unique_ptr` or `shared_ptr`.
class Record {
public:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;
};

/// What reading a value may ask of the loader.
class Reader {
public:
    /// A class or interface that a reference must lead to.
    struct Wanted {
        std::type_index type;
        bool (*accepts)(Object&);
    };

    /// The node, component, template or asset that `data` names; null for nothing.
    virtual Object* Resolve(const Data& data, Wanted wanted) = 0;
    /// Makes and reads the record that `data` describes; `otherwise` is its class when it names none.
    virtual std::unique_ptr<Record> MakeRecord(const Data& data, std::type_index otherwise) = 0;

protected:
    ~Reader() = default;
};

// `ReadValue` overloads are the kinds of value that a field may have. A class with a form of its own in content gives
// itself `void ReadContent(const Data&, Reader&)`; it can call `ReadFields` for the long form.
void ReadValue(bool& value, const Data& data, Reader&);
void ReadValue(float& value, const Data& data, Reader&);
void ReadValue(std::string& value, const Data& data, Reader&);
void ReadValue(Vec2& value, const Data& data, Reader&);
void ReadValue(Vec3& value, const Data& data, Reader&);
void ReadValue(Vec4& value, const Data& data, Reader&);
void ReadValue(Quat& value, const Data& data, Reader&);
void ReadValue(Color& value, const Data& data, Reader&);
void ReadValue(Curve& value, const Data& data, Reader&);
void ReadValue(Gradient& value, const Data& data, Reader&);
void ReadValue(AnyEnum& value, const Data& data, Reader&);
inline void ReadValue(Data& value, const Data& data, Reader&) {
    value = data;
}

namespace detail {

std::int64_t ReadInteger(const Data& data, std::int64_t min, std::uint64_t max);
int ReadEnum(const Data& data, const EnumInfo& info);
std::unique_ptr<Record> CopyRecord(const Record& from, const Remap& remap);

/// The nearest described base of `T`, found by overload resolution among the friends that ENGINE_FIELDS declares.
void* NearestDescribed(const void*, const void*);
template <class T, class Except = void>
using NearestDescribedOf =
    std::remove_pointer_t<decltype(NearestDescribed(static_cast<T*>(nullptr), static_cast<Except*>(nullptr)))>;

}  // namespace detail

template <class T>
concept Described = !std::is_void_v<detail::NearestDescribedOf<T>>;

/// The one friend of described classes.
struct FieldAccess {
    template <class T, class Except = void>
    static void List(const T& self, const void* object, FieldList& list) {
        using Nearest = detail::NearestDescribedOf<T, Except>;
        if constexpr (!std::is_void_v<Nearest>) static_cast<const Nearest&>(self).ListFields(object, list);
    }
};

template <class T>
const FieldList& FieldList::Of(const T& sample) {
    static const FieldList list = [&] {
        FieldList made(typeid(T));
        FieldAccess::List(sample, &sample, made);
        return made;
    }();
    return list;
}

template <class T>
void ReadFields(T& value, const Data& data, Reader& reader) {
    FieldList::Of(value).Read(&value, data, reader);
}

template <std::integral T>
void ReadValue(T& value, const Data& data, Reader&) {
    value = static_cast<T>(detail::ReadInteger(data, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <DescribedEnum E>
void ReadValue(E& value, const Data& data, Reader&) {
    value = static_cast<E>(detail::ReadEnum(data, EnumInfoOf<E>()));
}

template <class T>
concept SelfReading = requires(T& value, const Data& data, Reader& reader) {
    value.ReadContent(data, reader);
};

template <class T>
requires Described<T> || SelfReading<T>
void ReadValue(T& value, const Data& data, Reader& reader) {
    if constexpr (SelfReading<T>) {
        value.ReadContent(data, reader);
    } else {
        ReadFields(value, data, reader);
    }
}

template <class T>
void ReadValue(Handle<T>& value, const Data& data, Reader& reader) {
    const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    value = dynamic_cast<T*>(reader.Resolve(data, {typeid(T), accepts}));
}

template <class T>
void ReadValue(std::vector<T>& values, const Data& data, Reader& reader) {
    values.clear();
    values.resize(data.Items().size());
    for (std::size_t i = 0; i < values.size(); ++i) ReadValue(values[i], data.Items()[i], reader);
}

template <class T, std::size_t Count>
void ReadValue(std::array<T, Count>& values, const Data& data, Reader& reader) {
    if (data.Items().size() != Count) data.Fail("expected a list of " + std::to_string(Count));
    for (std::size_t i = 0; i < Count; ++i) ReadValue(values[i], data.Items()[i], reader);
}

template <class Key, class T>
void ReadValue(OrderedMap<Key, T>& values, const Data& data, Reader& reader) {
    values.clear();
    for (const Data::Entry& entry : data.Entries()) {
        Key key{};
        ReadValue(key, entry.key, reader);
        ReadValue(values[key], entry.value, reader);
    }
}

template <class T>
void ReadValue(std::optional<T>& value, const Data& data, Reader& reader) {
    if (data.IsNull()) return value.reset();
    value = T();
    ReadValue(*value, data, reader);
}

template <class T>
void ReadValue(std::unique_ptr<T>& value, const Data& data, Reader& reader) {
    if (data.IsNull()) return value.reset();
    if constexpr (std::is_base_of_v<Record, T>) {
        std::unique_ptr<Record> record = reader.MakeRecord(data, typeid(T));
        if (!dynamic_cast<T*>(record.get())) data.Fail("a record of this type does not fit here");
        value.reset(dynamic_cast<T*>(record.release()));
    } else {
        value = std::make_unique<T>();
        ReadValue(*value, data, reader);
    }
}

template <class T>
void ReadValue(std::shared_ptr<T>& value, const Data& data, Reader& reader) {
    std::unique_ptr<T> made;
    ReadValue(made, data, reader);
    value = std::move(made);
}

// `CopyValue` copies deeply. References into the copied tree follow it; all others, and so all assets, are shared.
template <class T>
void CopyValue(const T& from, T& to, const Remap& remap) {
    if constexpr (Described<T>) {
        FieldList::Of(from).Copy(&from, &to, remap);
    } else {
        to = from;
    }
}

template <class T>
void CopyValue(const Handle<T>& from, Handle<T>& to, const Remap& remap) {
    Object* copy = remap.Find(from.GetIdentity());
    to = copy ? Handle<T>(dynamic_cast<T*>(copy)) : from;
}

template <class T>
void CopyValue(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
    to.clear();
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], remap);
}

template <class T, std::size_t Count>
void CopyValue(const std::array<T, Count>& from, std::array<T, Count>& to, const Remap& remap) {
    for (std::size_t i = 0; i < Count; ++i) CopyValue(from[i], to[i], remap);
}

template <class Key, class T>
void CopyValue(const OrderedMap<Key, T>& from, OrderedMap<Key, T>& to, const Remap& remap) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(value, to[key], remap);
}

template <class T>
void CopyValue(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
    if (!from) return to.reset();
    to = T();
    CopyValue(*from, *to, remap);
}

namespace detail {

template <class T>
std::unique_ptr<T> CopyOwned(const T* from, const Remap& remap) {
    if (!from) return nullptr;
    if constexpr (std::is_base_of_v<Record, T>) {
        return std::unique_ptr<T>(dynamic_cast<T*>(CopyRecord(*from, remap).release()));
    } else {
        auto copy = std::make_unique<T>();
        CopyValue(*from, *copy, remap);
        return copy;
    }
}

template <class T>
inline constexpr ValueOps kValueOps = {
    [](void* value, const Data& data, Reader& reader) { ReadValue(*static_cast<T*>(value), data, reader); },
    [](const void* from, void* to, const Remap& remap) {
        CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
    }};

}  // namespace detail

template <class T>
void CopyValue(const std::unique_ptr<T>& from, std::unique_ptr<T>& to, const Remap& remap) {
    to = detail::CopyOwned(from.get(), remap);
}

template <class T>
void CopyValue(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const Remap& remap) {
    to = detail::CopyOwned(from.get(), remap);
}

template <class... Values>
void FieldList::Add(const void* object, std::string_view names, const Values&... values) {
    const auto* start = static_cast<const char*>(object);
    Append(names, {Field{{}, reinterpret_cast<const char*>(&values) - start, &detail::kValueOps<Values>}...});
}

}  // namespace engine

/// Lists the members that content sets, last in the class: `ENGINE_FIELDS(Beacon, degreesPerSecond, lamp)`.
/// Those of a described base come along. It is a template so that only the file that registers the class pays for
/// it, and only that file needs the complete types behind its handles.
#define ENGINE_FIELDS(Class, ...)                                                                   \
    friend struct ::engine::FieldAccess;                                                            \
    template <class Except>                                                                         \
    requires(!std::is_same_v<Except, Class>) friend Class* NearestDescribed(Class* self, Except*) { \
        return self;                                                                                \
    }                                                                                               \
    template <class List, class Self = Class>                                                       \
    void ListFields(const void* fieldsOwner, List& fieldList) const {                               \
        ::engine::FieldAccess::List<Self, Self>(*this, fieldsOwner, fieldList);                     \
        fieldList.Add(fieldsOwner, #__VA_ARGS__, __VA_ARGS__);                                      \
    }
