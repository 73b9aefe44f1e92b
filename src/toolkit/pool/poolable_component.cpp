/*
 * Moves an object between resting and in use on behalf of its pool; `isInPool` changes before the
 * node and before the hooks, so these see the new state.
 */
#include "toolkit/pool/poolable_component.h"

namespace Oxa::inline Pool {

int PoolableBase::PrefabID() {
    if (_prefabID == kUnknownID) {
        OwnPool().RegisterPrefab(*this);
        // A negative instance id is not taken over, and the object goes on counting as no
        // template.
        if (InstanceId() >= 0) _prefabID = InstanceId();
    }
    return _prefabID;
}

void PoolableBase::ReturnToPool() {
    ++returnCount;
    isInPool = true;
    GetNode().SetActive(false);
    // Taken out before it runs, so a callback that leads back here is not called twice. One that
    // is set meanwhile is cleared too.
    std::exchange(OnReturnedToPool, nullptr)();
    OnReturnedToPool = nullptr;
    OwnPool().TakeBack(*this);
    OnDeactivated();
}

void PoolableBase::Create(int prefabID) {
    _prefabID = prefabID;
    isInPool = true;
    transform = &GetNode();
    OnCreated();
}

void PoolableBase::Activate() {
    isInPool = false;
    GetNode().SetActive(true);
    OnActivated();
}

void PoolableBase::DestroyItem() {
    isInPool = true;
    GetNode().Destroy();
}

}  // namespace Oxa::inline Pool
