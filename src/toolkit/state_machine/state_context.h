#pragma once

#include <memory>

#include "engine/core/handle.h"

namespace Oxa {

/// A reference to the object that states share; it may be empty. A `shared_ptr` gives the states a share in it, and
/// a component or asset is watched like a handle. Any other pointer must outlive the machine, as its owner's members
/// do.
template <class TContext>
class StateContext {
public:
    StateContext() = default;
    StateContext(std::nullptr_t) {}
    template <std::convertible_to<TContext*> Pointer>
    StateContext(Pointer context) : object(std::shared_ptr<void>(), context) {
        if constexpr (std::is_convertible_v<Pointer, const engine::Tracked*>) identity = engine::IdentityOf(context);
    }
    template <class U>
    StateContext(const engine::Handle<U>& context) : StateContext(context.Get()) {}
    template <class U>
    StateContext(std::shared_ptr<U> context) : object(std::move(context)) {}

    TContext* Get() const { return !identity.IsSet() || identity.IsAlive() ? object.get() : nullptr; }
    TContext& operator*() const {
        if (!Get()) engine::ThrowMissingReference(identity.IsSet());
        return *object;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::shared_ptr<TContext> object;
    engine::Identity identity;
};

}  // namespace Oxa
