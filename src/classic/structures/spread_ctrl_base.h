#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/core/delegate.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "events/local/les_listener.h"
#include "model/enums.h"

namespace Tarvenhold {
class CurrenciesInfoSO;
class SpreadItem;
}  // namespace Tarvenhold

namespace Tarvenhold::Classic {

/// How the items of a spread start and fly. The three curves after `speedCurve` run over its result.
struct SpreadSettings {
    engine::Handle<engine::Node> spawnPointTransform;
    float flyDuration = 0;
    engine::Vec2 spawnDelayRange;
    /// Degrees in each fixed step.
    engine::Vec2 rotateSpeedRange;
    engine::Vec2 startDirLeftRightRotate;
    engine::Vec2 startDirUpDownRotate;
    engine::Curve speedCurve;
    engine::Curve addFlyY;
    engine::Curve addOffsetByDirOverTime;
    engine::Curve scaleOverTime;
    float dirOffsetMultiplier = 0;
    ENGINE_FIELDS(SpreadSettings, spawnPointTransform, flyDuration, spawnDelayRange, rotateSpeedRange,
                  startDirLeftRightRotate, startDirUpDownRotate, speedCurve, addFlyY, addOffsetByDirOverTime,
                  scaleOverTime, dirOffsetMultiplier)
};

/// One order for a spread.
struct SpreadContext {
    /// The rate: it divides the delays between items.
    float spawnDelayDiv = 0;
    float duration = 0;
    CurrencyType cType = CurrencyType::Soft;
    engine::Handle<engine::Node> endItemPoint{};
    SpreadSettings settings{};
    engine::Handle<engine::Tracked> itemContext{};
    engine::Delegate<void(SpreadItem&)> OnPathEnd{};
    engine::Delegate<void(SpreadItem&)> OnPathStart{};
};

/// Sends a stream of pooled coins along curves to a target.
class SpreadCtrlBase : public engine::Component, public Oxa::ILESRawListener {
public:
    /// Replaces a running spread. False without an end point.
    bool RunSpread(SpreadContext context);
    /// Whether one ran. What is in the air flies on.
    virtual bool StopSpread();
    /// Reports every flying item as arrived, and leaves it where it is.
    virtual void ForceDoneAll();

    int InitializeOrder() const override { return 0; }
    void SetCurrentLocalEventsService(Oxa::LESAggregator* aggregator) override;
    void Initialize() override {}

    bool isAllPaused = false;
    bool isSpreadPaused = false;
    bool isFlyPaused = false;

protected:
    void OnCreate() override;
    void OnDestroy() override { ForceDoneAll(); }
    void FixedUpdate() override;

private:
    engine::Routine Spread(SpreadContext context);
    void Launch(const SpreadContext& context);
    engine::Handle<SpreadItem> PickTemplate(CurrencyType type) const;
    engine::Vec3 DrawStartDirection() const;
    void Fly(SpreadItem& item) const;

    std::vector<engine::Handle<SpreadItem>> flyFoodList;
    engine::RoutineHandle spawning;
    engine::Handle<CurrenciesInfoSO> currencySettings;
    engine::Handle<Oxa::LESAggregator> lESAggregator;
    /// Those of the latest spread.
    SpreadSettings settings;

    float fxStartScaleMult = 1;
    float fxEndScaleMult = 1;
    ENGINE_FIELDS(SpreadCtrlBase, fxStartScaleMult, fxEndScaleMult)
};

}  // namespace Tarvenhold::Classic
