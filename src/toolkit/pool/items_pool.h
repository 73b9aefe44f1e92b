#pragma once

#include "toolkit/pool/items_pool_base.h"
#include "toolkit/singleton/singleton_class.h"

namespace Oxa::inline Pool {

/// The one pool of an item class: `ItemsPool<Ant>::Instance().GetItem(antTemplate, position, rotation)`.
/// It hands out a template's first resting instance, or makes a new one. Misuse gives a warning and an empty handle.
template <class TItem>
class ItemsPool final : public ItemsPoolBase, public SingletonClass<ItemsPool<TItem>> {
public:
    using Item = engine::Handle<TItem>;
    using ItemsPoolBase::GetItem;
    using ItemsPoolBase::PreCreateItems;

    ItemsPool() : ItemsPoolBase(typeid(TItem)) { Master(); }

    /// Without a parent the item joins the current scene. With `instantiateInWorldSpace` false, its pose relative to
    /// the registry becomes its pose relative to the parent.
    Item GetItem(Item reference, engine::Vec3 pos, engine::Quat rot, engine::Handle<engine::Node> parent = nullptr,
                 bool instantiateInWorldSpace = true) {
        return static_cast<TItem*>(Take(reference.Get(), pos, rot, parent.Get(), instantiateInWorldSpace));
    }
    Item GetItem(Item reference) { return GetItem(reference, engine::Vec3(), engine::Quat()); }
    Item GetItem(Item reference, engine::Handle<engine::Node> parent, bool instantiateInWorldSpace) {
        return GetItem(reference, engine::Vec3(), engine::Quat(), parent, instantiateInWorldSpace);
    }
    /// By the order in which the templates were registered.
    Item GetItem(int addOrderIndex, engine::Vec3 pos, engine::Quat rot) {
        return static_cast<TItem*>(TakeByIndex(addOrderIndex, pos, rot));
    }
    Item GetItem(engine::Vec3 pos, engine::Quat rot) { return GetItem(0, pos, rot); }

    void PreCreateItems(Item reference, int count) { PreCreate(reference.Get(), count); }
    Item GetPrefabRefByID(int prefabID) { return static_cast<TItem*>(FindPrefab(prefabID)); }
    void DestroyByPrefabRef(Item reference) { DestroyInstancesOf(reference.Get()); }
};

}  // namespace Oxa::inline Pool
