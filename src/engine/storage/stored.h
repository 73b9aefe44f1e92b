#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <typeindex>

/// Makes a struct storable: gives the class name that files know it by, then its members in order.
///
///     struct Progress {
///         int level = 0;
///         std::shared_ptr<engine::OrderedMap<Coin, float>> purse;
///         ENGINE_STORED("Game.Hero+Progress", level, purse)
///     };
///
/// A member is a bool, int, int64_t, float, double, enumeration (stored as Int32), std::string, another stored
/// struct, a std::vector, OrderedMap or OrderedSet of such, a StoredObject, or a std::shared_ptr to a struct or
/// container. Objects behind a shared_ptr keep their identity in a file; a file may also hold null there.
#define ENGINE_STORED(className, ...)                                    \
    static constexpr std::string_view kStoredName = className;           \
    static constexpr std::string_view kStoredMemberNames = #__VA_ARGS__; \
    auto StoredMembers() {                                               \
        return std::tie(__VA_ARGS__);                                    \
    }                                                                    \
    auto StoredMembers() const {                                         \
        return std::tie(__VA_ARGS__);                                    \
    }

namespace engine {

template <class T>
concept StoredRecord = requires {
    T::kStoredName;
};

/// Calls `visit(name, member)` for each stored member of a record, in order.
template <class Record, class Visit>
void ForEachStoredMember(Record& record, Visit&& visit) {
    std::string_view names = Record::kStoredMemberNames;
    [[maybe_unused]] const auto nextName = [&names] {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(name.size());
        return name;
    };
    std::apply([&](auto&... members) { (visit(nextName(), members), ...); }, record.StoredMembers());
}

/// A shared record or container of any storable class, or nothing. Its class must be registered with
/// RegisterStored (serializer.h) before it is written or read.
class StoredObject {
public:
    StoredObject() = default;
    StoredObject(std::nullptr_t) {}

    /// Shares the owner's live object: later changes to it show here.
    template <class T>
    StoredObject(std::shared_ptr<T> live) : object(std::move(live)), type(object ? typeid(T) : typeid(void)) {}

    /// Holds a copy.
    template <class T>
    static StoredObject Of(T value) {
        return std::make_shared<T>(std::move(value));
    }

    /// The object when it is exactly a T, otherwise null.
    template <class T>
    std::shared_ptr<T> As() const {
        return type == typeid(T) ? std::static_pointer_cast<T>(object) : nullptr;
    }

    std::type_index Type() const { return type; }
    explicit operator bool() const { return object != nullptr; }
    bool operator==(const StoredObject&) const = default;

private:
    std::shared_ptr<void> object;
    std::type_index type = typeid(void);
};

}  // namespace engine
