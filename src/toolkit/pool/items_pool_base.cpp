/*
 * Keeps a record for each template, with handles to the instances made from it, and serves takes
 * from these. `Take` registers the template on first use, reuses a resting instance or makes one,
 * and then parents and activates it. An item comes back through `PoolableBase::ReturnToPool`,
 * which calls `TakeBack` to hang its node under the registry. Items stay in their record while
 * they are out; `isInPool` alone tells the two states apart. An instance may also be destroyed
 * while its handle is still listed, so handles are tested before use.
 */
#include "toolkit/pool/items_pool_base.h"

#include <algorithm>

#include "engine/scene/app.h"
#include "toolkit/pool/poolable_component.h"
#include "toolkit/pool/pools_master.h"

namespace Oxa::inline Pool {

using namespace engine;

namespace {

constexpr std::size_t kExpectedItems = 64;

}  // namespace

PoolsMaster* ItemsPoolBase::Master() {
    if (master || (App::IsQuitting() && !PoolsMaster::HasInstance())) return master.Get();
    PoolsMaster& found = PoolsMaster::Instance();
    // A registry that is only now being made may have come back here, to fill this very pool.
    if (!master) {
        master = &found;
        found.RegisterPool(*this);
    }
    return &found;
}

PoolableBase* ItemsPoolBase::AsOwnItem(IPoolableItem& item) const {
    // The class must match exactly, because `ItemsPool` casts what it gets back to its item class
    // without a check.
    return item.ClassType() == itemClass ? dynamic_cast<PoolableBase*>(&item) : nullptr;
}

Handle<IPoolableItem> ItemsPoolBase::GetItem(IPoolableItem& reference, Vec3 pos, Quat rot) {
    if (PoolableBase* own = AsOwnItem(reference)) return Take(own, pos, rot, nullptr, true);
    Log::Warning("Can't cteate {} in {} pool.", FullTypeName(reference.ClassType()), FullTypeName(itemClass));
    return nullptr;
}

PoolableBase* ItemsPoolBase::Take(PoolableBase* reference, Vec3 pos, Quat rot, Node* parent,
                                  bool instantiateInWorldSpace) {
    if (!reference) {
        Log::Warning("Pool {} can't instantiate prefab from null object reference.", FullTypeName(itemClass));
        return nullptr;
    }
    // The reference stays good through the hooks below, even if one of them registers another
    // template, since a deque does not move its elements when it grows at the end.
    PrefabData& prefab = RegisterPrefab(*reference);
    PoolableBase* item = FirstResting(prefab);
    if (item) {
        item->GetNode().SetPositionAndRotation(pos, rot);
    } else {
        item = CreateItem(prefab, pos, rot);
    }
    // Activation comes last, so that `OnActivated` finds the item already placed and under its new
    // parent.
    item->GetNode().SetParent(parent, instantiateInWorldSpace ? Keep::World : Keep::Local);
    item->Activate();
    return item;
}

PoolableBase* ItemsPoolBase::TakeByIndex(int addOrderIndex, Vec3 pos, Quat rot) {
    // With three templates, 0 to 2 pass; -1 and 3 end in a warning.
    if (addOrderIndex >= 0 && addOrderIndex < std::ssize(prefabsPool)) {
        return Take(prefabsPool[addOrderIndex].reference.Get(), pos, rot, nullptr, true);
    }
    if (prefabsPool.empty()) {
        Log::Warning("Can't create instante of {0}, because pool dont have prefabs with {0} class type.",
                     ShortTypeName(itemClass));
    } else {
        Log::Warning("Can't create instante of {0}, with {1} index, because inner list count less or higher  then {1}.",
                     ShortTypeName(itemClass), addOrderIndex);
    }
    return nullptr;
}

PoolableBase* ItemsPoolBase::FirstResting(PrefabData& prefab) {
    for (auto item = prefab.items.begin(); item != prefab.items.end();) {
        if (!*item) {
            // `erase` gives the position after the removed handle, so no neighbour is skipped.
            // Handles behind the first resting item are not looked at, and empty ones there wait
            // for a later search.
            item = prefab.items.erase(item);
        } else if ((*item)->isInPool) {
            return item->Get();
        } else {
            ++item;
        }
    }
    return nullptr;
}

PoolableBase* ItemsPoolBase::CreateItem(PrefabData& prefab, Vec3 pos, Quat rot) {
    PoolableBase* item = Handle(Master())->InstantiateObj(*prefab.reference, pos, rot);
    item->Create(prefab.id);
    item->GetNode().SetActive(false);
    // Listed only after `OnCreated` has run, so a take from within that hook cannot be handed this
    // unfinished item.
    prefab.items.emplace_back(item);
    return item;
}

void ItemsPoolBase::PreCreateItems(IPoolableItem& pooledItem, int count) {
    // An item of another class is passed over without a warning, unlike in `GetItem`.
    if (PoolableBase* own = AsOwnItem(pooledItem)) PreCreate(own, count);
}

void ItemsPoolBase::PreCreate(PoolableBase* reference, int count) {
    if (!reference) return Log::Warning("Pool - You can't PreCreateItems of null object");
    // Registers even for a count of 0, which gives the template its index for `TakeByIndex`.
    PrefabData& prefab = RegisterPrefab(*reference);
    for (int i = 0; i < count; ++i) CreateItem(prefab, {}, {});
}

ItemsPoolBase::PrefabData* ItemsPoolBase::FindRecord(int prefabID) {
    const auto found = std::ranges::find(prefabsPool, prefabID, &PrefabData::id);
    return found == prefabsPool.end() ? nullptr : &*found;
}

ItemsPoolBase::PrefabData& ItemsPoolBase::RegisterPrefab(PoolableBase& reference) {
    // The instance id is the key, so registering a template again keeps its index and its items.
    if (PrefabData* known = FindRecord(reference.InstanceId())) return *known;
    prefabsPool.push_back({reference.InstanceId(), &reference, {}});
    prefabsPool.back().items.reserve(kExpectedItems);
    return prefabsPool.back();
}

PoolableBase* ItemsPoolBase::FindPrefab(int prefabID) {
    // -1 is the id of an object that has none yet, hence a message of its own.
    if (prefabID < 0) {
        Log::Warning("Prefab ID can't be less than zero.");
    } else if (const PrefabData* prefab = FindRecord(prefabID)) {
        return prefab->reference.Get();
    } else {
        Log::Warning("Prefab by {}ID not founded in ItemsPool<{}>", prefabID, ShortTypeName(itemClass));
    }
    return nullptr;
}

void ItemsPoolBase::TakeBack(PoolableBase& item) {
    // Only `Create` sets `transform`, so an empty one means that no pool has made the object.
    if (!item.transform) return item.DestroyItem();
    // Without a registry at quit, the item keeps its parent.
    if (const PoolsMaster* registry = Master()) item.transform->SetParent(registry->SpawnTransform());
}

void ItemsPoolBase::ReturnAllToPool() {
    // By index: the items' hooks may take further items, and register further templates.
    for (std::size_t record = 0; record < prefabsPool.size(); ++record) {
        std::vector<Handle<PoolableBase>>& items = prefabsPool[record].items;
        // Empty handles go first, because the loop below dereferences without a test.
        std::erase(items, nullptr);
        // The size is read at each round, so an instance that a hook takes and thereby creates is
        // appended and returned as well.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i]->isInPool) items[i]->ReturnToPool();
        }
    }
}

void ItemsPoolBase::DestroyInstancesOf(const PoolableBase* reference) {
    if (PrefabData* prefab = reference ? FindRecord(reference->InstanceId()) : nullptr) DestroyItems(*prefab);
}

void ItemsPoolBase::DestroyAll() {
    for (PrefabData& prefab : prefabsPool) DestroyItems(prefab);
}

void ItemsPoolBase::DestroyItems(PrefabData& prefab) {
    for (const Handle<PoolableBase>& item : prefab.items) {
        // Destroys the node with all it carries, also for items still in use; their holders'
        // handles are not told here.
        if (item) PoolsMaster::DestroyItem(item->GetNode());
    }
    prefab.items.clear();
}

PoolDebugInfo ItemsPoolBase::GetDebugInfo() const {
    PoolDebugInfo info{ShortTypeName(itemClass)};
    for (const PrefabData& prefab : prefabsPool) {
        for (const Handle<PoolableBase>& item : prefab.items) {
            // Destroyed instances count on neither side: two resting, one out and one destroyed
            // give `inactive` 2 and `active` 1.
            if (item) ++(item->isInPool ? info.inactive : info.active);
        }
    }
    return info;
}

}  // namespace Oxa::inline Pool
