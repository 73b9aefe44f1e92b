#pragma once

#include <optional>

#include "engine/content/fields.h"
#include "model/targets/object_tier.h"
#include "pivot/level/vossel_stage_obj_hide_anim.h"
#include "toolkit/pool/poolable_component.h"

namespace Tarvenhold {
class VisibleControl;
}

namespace Tarvenhold::Pivot {

/// Something that lives for a number of stages.
class IStageObject : public virtual Oxa::IPoolableItem {
public:
    /// As `despawnAtStage`: the lifetime stays as it is.
    static constexpr int kKeepLifetime = -1;

    /// Whether a stage change may move it elsewhere.
    virtual bool AllowDistribute() const = 0;
    virtual void InitStageObj(ObjectTier objTier, int despawnAtStage, bool allowDistribute) = 0;
    /// True when its lifetime is over; it has then begun to go.
    virtual bool TryDespawn(int stageIndex) = 0;
    virtual void ForceDespawn() = 0;
};

/// The half of `StageObjectBase` that is the same for every class.
class StageObject : public Oxa::PoolableBase, public IStageObject {
public:
    bool AllowDistribute() const override { return canDistribute; }
    void InitStageObj(ObjectTier objTier, int despawnAtStage, bool allowDistribute) override;
    bool TryDespawn(int stageIndex) override;
    void ForceDespawn() override;

    virtual ObjectTier Tier() const { return tier; }
    virtual bool IsOutOfLifetime(int stageIndex) const { return stageIndex >= _despawnAtStageIndex; }
    void IncreaseLifetime(int stages) { _despawnAtStageIndex += stages; }

    bool IsVisible() const;
    bool AllowPooling() const { return !DisabledPoolingByCode() && !disablePooling; }
    bool IsInDespawnProcess() const { return isInDespawnProcess; }
    float HideDuration() const { return hideDuration; }

protected:
    virtual bool DisabledPoolingByCode() const { return false; }
    virtual bool EnableRotateOnInitByCode() const { return false; }
    /// The last step of `InitStageObj`.
    virtual void OnInit() {}
    /// What nobody sees goes at once.
    virtual void PlayDestroyAnim();
    /// Back to the pool, or destroyed when pooling is not allowed.
    void ReleaseSelf();

    /// Overrides call these two.
    void OnActivated() override { isInDespawnProcess = false; }
    void OnDisable() override;

    engine::Handle<VisibleControl> visibleControl;

private:
    void TurnRandomlyOnce();

    ObjectTier tier;
    std::optional<VosselStageObjHideAnim> hideAnim;
    int _despawnAtStageIndex = 0;
    bool canDistribute = false;
    bool isInited = false;
    bool isInDespawnProcess = false;

    bool disablePooling = false;
    bool randomRotateOnAwake = false;
    /// From 0, full size, to 1, gone.
    engine::Curve hideCurve;
    float hideDuration = 1;
    ENGINE_FIELDS(StageObject, visibleControl, disablePooling, randomRotateOnAwake, hideCurve, hideDuration)
};

/// Base of pooled objects that live for a number of stages and then shrink away.
template <class T>
using StageObjectBase = Oxa::PoolableComponent<T, StageObject>;

}  // namespace Tarvenhold::Pivot
