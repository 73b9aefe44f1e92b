#pragma once

#include "toolkit/pool/poolable_component.h"

namespace Tarvenhold {

struct BoostData;

/// The pickup that offers a timed boost.
class ADBoosterComponent final : public Oxa::PoolableComponent<ADBoosterComponent> {
public:
    void Init(const BoostData& boost) { data = &boost; }
    /// Null before `Init`.
    const BoostData* Data() const { return data; }
    void Release() { ReturnToPool(); }

private:
    const BoostData* data = nullptr;
};

}  // namespace Tarvenhold
