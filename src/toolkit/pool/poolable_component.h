#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "toolkit/pool/items_pool.h"

namespace Oxa::inline Pool {

/// The half of `PoolableComponent` that is the same for every class.
class PoolableBase : public engine::Component, public virtual IPoolableItem {
public:
    engine::Handle<engine::Node> Transform() const override { return transform; }
    /// The id of the template that this was made from. A template gives its own, and registers with its pool.
    int PrefabID() override;
    bool IsPrefab() { return PrefabID() >= 0; }
    bool IsInPool() const override { return isInPool; }
    /// How often it has gone back: tells one use of the object from the next.
    int ReturnCount() const { return returnCount; }
    /// An object that no pool has made is destroyed instead.
    void ReturnToPool() override;

    /// Called at the next return, and then cleared.
    engine::Action OnReturnedToPool;

protected:
    /// Once, when the pool has made the object: after the first `OnEnable` of an active template's copy.
    virtual void OnCreated() {}  // NOLINT(bugprone-virtual-near-miss): the pool's hook, not the engine's
    /// At each take, with the object placed and active.
    virtual void OnActivated() {}
    /// At each return, also of an item that is in the pool already.
    virtual void OnDeactivated() {}

private:
    friend class ItemsPoolBase;
    friend class PoolsMaster;

    static constexpr int kUnknownID = -1;

    virtual ItemsPoolBase& OwnPool() const = 0;
    void Create(int prefabID);
    void Activate();
    void DestroyItem();

    int _prefabID = kUnknownID;
    int returnCount = 0;
    bool isInPool = false;
    engine::Handle<engine::Node> transform;
};

/// Base of pooled objects: `class Ant : public PoolableComponent<Ant>`, taken from `ItemsPool<Ant>::Instance()`.
/// `Base` is for a family of pooled classes that share code of their own.
template <class T, class Base = PoolableBase>
class PoolableComponent : public Base {
public:
    std::type_index ClassType() const override { return typeid(T); }

private:
    ItemsPoolBase& OwnPool() const final { return ItemsPool<T>::Instance(); }
};

}  // namespace Oxa::inline Pool
