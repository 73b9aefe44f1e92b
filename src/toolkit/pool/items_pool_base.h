#pragma once

#include <deque>
#include <vector>

#include "toolkit/pool/pool_interfaces.h"

namespace Oxa::inline Pool {

class PoolableBase;
class PoolsMaster;

/// The half of `ItemsPool` that is the same for every class.
class ItemsPoolBase : public engine::Tracked, public IItemsPool, public IDebuggablePool {
public:
    std::type_index ClassType() const override { return itemClass; }
    engine::Handle<IPoolableItem> GetItem(IPoolableItem& reference, engine::Vec3 pos, engine::Quat rot) override;
    void PreCreateItems(IPoolableItem& pooledItem, int count) override;
    void ReturnAllToPool() override;
    /// Destroys every instance, handed out or not. The templates stay registered.
    void DestroyAll();
    PoolDebugInfo GetDebugInfo() const override;

protected:
    explicit ItemsPoolBase(std::type_index itemClass) : itemClass(itemClass) {}

    /// Finds or makes the registry, and registers there. Null only when it has gone at quit.
    PoolsMaster* Master();
    PoolableBase* Take(PoolableBase* reference, engine::Vec3 pos, engine::Quat rot, engine::Node* parent,
                       bool instantiateInWorldSpace);
    PoolableBase* TakeByIndex(int addOrderIndex, engine::Vec3 pos, engine::Quat rot);
    void PreCreate(PoolableBase* reference, int count);
    PoolableBase* FindPrefab(int prefabID);
    void DestroyInstancesOf(const PoolableBase* reference);

private:
    friend class PoolableBase;

    struct PrefabData {
        int id;
        engine::Handle<PoolableBase> reference;
        /// In order of creation.
        std::vector<engine::Handle<PoolableBase>> items;
    };

    PoolableBase* AsOwnItem(IPoolableItem& item) const;
    PrefabData* FindRecord(int prefabID);
    PrefabData& RegisterPrefab(PoolableBase& reference);
    static PoolableBase* FirstResting(PrefabData& prefab);
    PoolableBase* CreateItem(PrefabData& prefab, engine::Vec3 pos, engine::Quat rot);
    void TakeBack(PoolableBase& item);
    void DestroyItems(PrefabData& prefab);

    std::type_index itemClass;
    engine::Handle<PoolsMaster> master;
    /// In order of registration. A record must not move: an item's hook may register a template in mid-take.
    std::deque<PrefabData> prefabsPool;
};

}  // namespace Oxa::inline Pool
