#pragma once

#include <memory>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/type_name.h"

namespace Oxa {

/// Base of a plain class that exists once: the first one constructed is the instance.
template <class T>
class SingletonClass {
public:
    SingletonClass(const SingletonClass&) = delete;
    SingletonClass& operator=(const SingletonClass&) = delete;

    /// Makes it on first use. `T`'s own constructor may already ask for it.
    static T& Instance() {
        Slot& slot = engine::Static<Slot>();
        if (!slot.instance) slot.owned = std::make_unique<T>();
        return static_cast<T&>(*slot.instance);
    }

protected:
    SingletonClass() {
        Slot& slot = engine::Static<Slot>();
        if (slot.instance) {
            engine::Log::Warning("Can't create {}, because he alreade existed.", engine::FullTypeName(typeid(T)));
        } else {
            slot.instance = this;
        }
    }
    ~SingletonClass() {
        Slot* slot = engine::StaticIfMade<Slot>();
        if (slot && slot->instance == this) slot->instance = nullptr;
    }

private:
    struct Slot {
        SingletonClass* instance = nullptr;
        /// Empty when somebody else constructed the instance.
        std::unique_ptr<T> owned;
    };
};

}  // namespace Oxa
