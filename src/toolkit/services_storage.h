#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/handle.h"

namespace Oxa {

/// The game's shared services, one for each type. The key is the type that the caller names, class or interface.
/// A plain service derives from `engine::Tracked`, so that its users can keep the handle that they are given.
class ServicesStorage {
public:
    /// For a component, an asset or anything else with an owner of its own: the entry ends with the object.
    template <class T>
    static void Register(std::type_identity_t<engine::Handle<T>> reference) {
        Store(typeid(T), {reference.Get(), reference.GetIdentity(), nullptr});
    }
    /// For a plain object: the entry keeps it alive. `Register<Wallet>(std::make_shared<Wallet>())`
    template <class T, class Service>
    static void Register(std::shared_ptr<Service> reference) {
        T* target = reference.get();
        Store(typeid(T), {target, engine::IdentityOf(reference.get()), std::move(reference)});
    }

    /// Empty when the service is missing or gone.
    template <class T>
    static engine::Handle<T> GetService() {
        const Reference* found = Find(typeid(T));
        return found ? static_cast<T*>(found->target) : nullptr;
    }
    template <class T>
    static bool TryGetService(engine::Handle<T>& value) {
        value = GetService<T>();
        return static_cast<bool>(value);
    }

    static void Reset();

private:
    struct Reference {
        bool IsAlive() const { return weakReference.IsAlive(); }

        /// Already converted to the key's type.
        void* target = nullptr;
        engine::Identity weakReference;
        std::shared_ptr<void> strongReference;
    };
    struct Registry;

    static void Store(std::type_index type, Reference reference);
    static const Reference* Find(std::type_index type);
};

}  // namespace Oxa
