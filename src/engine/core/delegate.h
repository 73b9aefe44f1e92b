#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

/// What a delegate is, apart from its signature: enough to compare it, hash it and tell whether it is alive.
class DelegateBase {
public:
    /// False for an empty delegate, and for one whose owner is gone.
    explicit operator bool() const { return target && (!owner.IsSet() || owner.IsAlive()); }
    Identity Owner() const { return owner; }
    std::size_t Hash() const;

protected:
    bool SameAs(const DelegateBase& other) const;

    void* target = nullptr;
    Identity owner;
    std::array<std::uintptr_t, 2> method{};
    std::shared_ptr<void> closure;
};

template <class Signature>
class Delegate;

/// A callback that can be compared. Two made of the same object and method are equal; a closure equals its copies.
/// Calling an empty or dead one does nothing, or throws when a result is needed.
template <class Result, class... Args>
class Delegate<Result(Args...)> : public DelegateBase {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// `{this, &Door::Open}`
    template <class Object, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Object* object, Method function) {
        Bind(object, function);
        owner = IdentityOf(object);
    }

    /// `{this, [this] { ... }}`: a closure that is never called once its owner is gone.
    template <class Object, class Function>
    requires(!std::is_member_function_pointer_v<Function>) Delegate(const Object* object, Function function)
        : Delegate(std::move(function)) {
        owner = IdentityOf(object);
    }

    /// A closure without an owner; it should capture only values and handles.
    template <class Function>
    requires(!std::is_base_of_v<DelegateBase, Function> && std::is_invocable_r_v<Result, Function&, Args...>)
        Delegate(Function function) {
        closure = std::shared_ptr<void>(new Function(std::move(function)), Deleter(&Delete<Function>));
        target = closure.get();
        call = [](const Delegate& self, Args... args) -> Result {
            const std::shared_ptr<void> keep = self.closure;  // the call may overwrite this delegate
            return static_cast<Result>((*static_cast<Function*>(keep.get()))(std::forward<Args>(args)...));
        };
    }

    Result operator()(Args... args) const {
        if (*this) return call(*this, std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<Result>) ThrowMissingReference(owner.IsSet());
    }

    bool operator==(const Delegate& other) const { return SameAs(other); }

private:
    using Deleter = void (*)(void*);

    template <class Function>
    static void Delete(void* function) {
        delete static_cast<Function*>(function);
    }

    template <class Object, class Class, class Function>
    void Bind(Object* object, Function Class::*function) {
        static_assert(sizeof function <= sizeof method);
        target = const_cast<Class*>(static_cast<const Class*>(object));
        std::memcpy(method.data(), &function, sizeof function);
        call = [](const Delegate& self, Args... args) -> Result {
            Function Class::*stored;
            std::memcpy(&stored, self.method.data(), sizeof stored);
            return static_cast<Result>((static_cast<Class*>(self.target)->*stored)(std::forward<Args>(args)...));
        };
    }

    Result (*call)(const Delegate&, Args...) = nullptr;
};

using Action = Delegate<void()>;

}  // namespace engine

template <class Signature>
struct std::hash<engine::Delegate<Signature>> {
    std::size_t operator()(const engine::Delegate<Signature>& delegate) const { return delegate.Hash(); }
};
