/*
 * Holds the registry of pools by item class and fills pools in advance from rows of a prefab and a
 * count. `Initialize` readies the effects pool and then works through the rows. A pool enters
 * itself through `RegisterPool`, often because `GetPool` has just asked an item for it.
 */
#include "toolkit/pool/pools_master.h"

#include "engine/render/particle_system.h"
#include "toolkit/pool/poolable_component.h"
#include "toolkit/pool/raw_fx_pool.h"

namespace Oxa::inline Pool {

using namespace engine;

void PoolsMaster::Initialize() {
    // The flag is set before any work, so a call that leads back here during the setup returns at
    // once.
    if (std::exchange(isInited, true)) return;
    SingletonComponent::OnCreate();
    spawnTransform = &GetNode();
    rawFXPool = FindRawFXPool();
    rawFXPool->Initialize();
    // Comes last, because a row may need the effects pool.
    for (const PrefabData& row : prefabs) PreCreate(row);
}

RawFXPool* PoolsMaster::FindRawFXPool() {
    if (RawFXPool* own = GetComponent<RawFXPool>()) return own;
    // Adding a second one would make it a duplicate, which takes this whole object with it.
    return RawFXPool::HasInstance() ? &RawFXPool::Instance() : GetNode().AddComponent<RawFXPool>();
}

void PoolsMaster::PreCreate(const PrefabData& row) {
    if (!row.prefab || row.count <= 0) return;
    // A prefab with both a poolable item and a particle system goes to the item's pool.
    if (auto* item = row.prefab->GetComponent<IPoolableItem>()) {
        const Handle<IItemsPool> pool = GetPool(*item);
        if (!pool) return Log::Warning("Can't create generic pool for {}", FullTypeName(item->ClassType()));
        pool->PreCreateItems(*item, row.count);
    } else if (auto* particles = row.prefab->GetComponent<ParticleSystem>()) {
        RawFXPool::Instance().PrespawnParticles(particles, row.count);
    }
}

Handle<IItemsPool> PoolsMaster::GetPool(IPoolableItem& reference) {
    if (const Handle<IItemsPool> known = pools.ValueOr(reference.ClassType())) return known;
    const auto* item = dynamic_cast<PoolableBase*>(&reference);
    // `OwnPool` makes the pool if it does not exist yet, and its constructor registers it here. An
    // item that is no `PoolableBase` gets an empty handle.
    return item ? &item->OwnPool() : nullptr;
}

void PoolsMaster::RegisterPool(IItemsPool& pool) {
    if (!pools.TryAdd(pool.ClassType(), &pool)) {
        Log::Warning("Pool {} already registered in PoolsMaster.", FullTypeName(pool.ClassType()));
    }
}

void PoolsMaster::ReturnAllToPool() {
    if (rawFXPool) rawFXPool->ReturnAllToPool();
    // By index and with a fresh size at each round, since a hook may bring a new pool into being,
    // which then registers here.
    for (std::size_t i = 0; i < pools.size(); ++i) {
        if (IItemsPool* pool = pools.At(i).second.Get()) pool->ReturnAllToPool();
    }
}

}  // namespace Oxa::inline Pool
