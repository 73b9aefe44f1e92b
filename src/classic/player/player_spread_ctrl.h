#pragma once

#include "classic/structures/spread_ctrl_base.h"

namespace Tarvenhold::Classic {

/// Throws the cargo's coins at a converter: the fuller the cargo, the longer and denser the stream.
class PlayerSpreadCtrl final : public SpreadCtrlBase {
public:
    /// False, and nothing flies, for an empty cargo or a missing end.
    bool Play(CurrencyType cType, float cargo, engine::Handle<engine::Node> endTransform) {
        return cargo > 0 && RunSpread({.spawnDelayDiv = spawnRatePerSecondByCargoCurve.Evaluate(cargo),
                                       .duration = durationByAmountCurve.Evaluate(cargo),
                                       .cType = cType,
                                       .endItemPoint = endTransform,
                                       .settings = settings});
    }
    void Stop() { StopSpread(); }

private:
    SpreadSettings settings;
    engine::Curve durationByAmountCurve;
    engine::Curve spawnRatePerSecondByCargoCurve;
    ENGINE_FIELDS(PlayerSpreadCtrl, settings, durationByAmountCurve, spawnRatePerSecondByCargoCurve)
};

}  // namespace Tarvenhold::Classic
