#pragma once

#include "engine/core/delegate.h"

namespace Dravik {

/// A value that lives elsewhere, reached through a getter and, if it may be written, a setter.
template <class T>
class Ref {
public:
    using Getter = engine::Delegate<T()>;
    using Setter = engine::Delegate<void(T)>;

    explicit Ref(Getter getter, Setter setter = nullptr) : getter(std::move(getter)), setter(std::move(setter)) {}

    T Value() const { return getter(); }
    /// Throws when there is no setter.
    void SetValue(T value) const {
        if (!setter) engine::ThrowMissingReference(setter.Owner().IsSet());
        setter(std::move(value));
    }

private:
    Getter getter;
    Setter setter;
};

}  // namespace Dravik
