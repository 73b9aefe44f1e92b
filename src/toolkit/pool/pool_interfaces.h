#pragma once

#include <string>
#include <typeindex>

#include "engine/scene/node.h"

namespace Oxa::inline Pool {

/// What a pooled object offers. An interface that extends it does so with `public virtual`.
class IPoolableItem {
public:
    virtual ~IPoolableItem() = default;

    /// Empty for an object that no pool has made.
    virtual engine::Handle<engine::Node> Transform() const = 0;
    /// The class whose pool owns the item.
    virtual std::type_index ClassType() const = 0;
    virtual int PrefabID() = 0;
    virtual bool IsInPool() const = 0;
    virtual void ReturnToPool() = 0;
};

/// A pool whose item class is known only at run time.
class IItemsPool {
public:
    virtual ~IItemsPool() = default;

    virtual std::type_index ClassType() const = 0;
    virtual engine::Handle<IPoolableItem> GetItem(IPoolableItem& reference, engine::Vec3 pos, engine::Quat rot) = 0;
    virtual void PreCreateItems(IPoolableItem& pooledItem, int count) = 0;
    virtual void ReturnAllToPool() = 0;
};

struct PoolDebugInfo {
    int Total() const { return active + inactive; }

    std::string className;
    int active = 0;
    int inactive = 0;
};

class IDebuggablePool {
public:
    virtual ~IDebuggablePool() = default;

    virtual PoolDebugInfo GetDebugInfo() const = 0;
};

}  // namespace Oxa::inline Pool
