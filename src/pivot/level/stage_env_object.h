#pragma once

#include "pivot/level/stage_object_base.h"

namespace Tarvenhold::Pivot {

/// A piece of a stage template that can outlast its stage instance.
class StageEnvObject final : public StageObjectBase<StageEnvObject> {
public:
    static constexpr int kNoID = -1;

    /// Objects with the same id in consecutive stage instances are one object.
    int StageEnvID() const { return _stageEnvID; }
    /// In stages.
    int LifeTime() const { return lifeTime; }

private:
    bool DisabledPoolingByCode() const override { return true; }

    int _stageEnvID = kNoID;
    int lifeTime = 1;
    ENGINE_FIELDS(StageEnvObject, _stageEnvID, lifeTime)
};

}  // namespace Tarvenhold::Pivot
