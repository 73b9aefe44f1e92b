/*
 * Checks a target reference afresh on each use.
 */
#include "model/targets/target.h"

namespace Tarvenhold {

IEnemyTarget* TargetRef::Get() const {
    IEnemyTarget* object = target.Get();
    // The life number catches an object that was pooled and handed out again, which `IsInPool`
    // alone would miss.
    return object && object->Life() == life && !object->IsInPool() ? object : nullptr;
}

IEnemyTarget& TargetRef::operator*() const {
    IEnemyTarget* object = Get();
    if (!object) engine::ThrowMissingReference(target.GetIdentity().IsSet());
    return *object;
}

}  // namespace Tarvenhold
