#pragma once

#include "toolkit/pool/pool_interfaces.h"
#include "toolkit/singleton/singleton_component.h"

namespace Oxa::inline Pool {

class RawFXPool;

/// A template, and how many instances of it to make in advance.
struct PrefabData {
    engine::Handle<engine::Node> prefab;
    int count = 0;
    ENGINE_FIELDS(PrefabData, prefab, count)
};

/// Knows every pool, and is the parent of all resting instances. Its object carries the particle pool too.
class PoolsMaster final : public SingletonComponent<PoolsMaster> {
public:
    static constexpr const char* RawFXName = "ParticleSystem (Raw)";

    /// Runs once; creation calls it too.
    void Initialize();
    engine::Node* SpawnTransform() const { return spawnTransform.Get(); }

    /// Makes the pool of the item's class when there is none yet. Empty for a class that cannot have one.
    engine::Handle<IItemsPool> GetPool(IPoolableItem& reference);
    void RegisterPool(IItemsPool& pool);
    /// The particle effects first, then each pool in the order of registration.
    void ReturnAllToPool();

    template <class T>
    T* InstantiateObj(const T& reference, engine::Vec3 pos, engine::Quat rot) {
        return engine::Instantiate(reference, pos, rot, SpawnTransform());
    }
    static void DestroyItem(engine::Node& item) { item.Destroy(); }

private:
    void OnCreate() override { Initialize(); }
    RawFXPool* FindRawFXPool();
    void PreCreate(const PrefabData& row);

    engine::Handle<RawFXPool> rawFXPool;
    engine::OrderedMap<std::type_index, engine::Handle<IItemsPool>> pools;
    engine::Handle<engine::Node> spawnTransform;
    bool isInited = false;

    std::vector<PrefabData> prefabs;
    ENGINE_FIELDS(PoolsMaster, prefabs)
};

}  // namespace Oxa::inline Pool
