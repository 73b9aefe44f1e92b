#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace engine {

/// Thrown on using a handle that is empty or whose object is gone.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Names one object for all time: a slot is reused, a generation of it never is.
struct Identity {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsSet() const { return generation != 0; }
    bool IsAlive() const { return generations[index] == generation; }
    std::uint64_t Key() const { return std::uint64_t{generation} << 32 | index; }
    bool operator==(const Identity&) const = default;

private:
    friend class Tracked;
    static const std::uint32_t* generations;
};

/// Base of everything that a handle can refer to or a delegate can belong to. A copy is a new object.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Identity GetIdentity() const { return identity; }

protected:
    /// Ends all handles now, for an object whose memory has to stay a little longer.
    void Expire();

private:
    Identity identity;
};

/// The identity behind a pointer to a tracked class, or to an interface of one.
template <class T>
Identity IdentityOf(const T* object) {
    if (!object) return {};
    if constexpr (std::is_convertible_v<const T*, const Tracked*>) {
        return static_cast<const Tracked*>(object)->GetIdentity();
    } else {
        return dynamic_cast<const Tracked&>(*object).GetIdentity();
    }
}

[[noreturn]] void ThrowMissingReference(bool wasSet);

/// A reference that never dangles: it tests false once its object is gone, and using it then throws.
/// `T` may be an interface, and may be incomplete where the handle is only stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) : object(object), identity(IdentityOf(object)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : object(other.Get()), identity(other.GetIdentity()) {}

    /// The object, or null. A plain pointer is good until the frame ends; keep the handle instead.
    T* Get() const { return identity.IsAlive() ? object : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!identity.IsAlive()) ThrowMissingReference(identity.IsSet());
        return *object;
    }
    explicit operator bool() const { return identity.IsAlive(); }

    /// The same object as another class or interface, or null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Handles keep their identity after the object is gone, so they stay valid as keys.
    Identity GetIdentity() const { return identity; }
    bool operator==(const Handle& other) const { return identity == other.identity; }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* object = nullptr;
    Identity identity;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& handle) const { return handle.GetIdentity().Key(); }
};
