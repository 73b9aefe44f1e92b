#pragma once

#include "engine/ui/joystick.h"
#include "model/edition.h"
#include "model/saving/save_load_manager.h"
#include "model/stats/exp_level_base.h"
#include "model/stats/stats_comparer.h"
#include "model/stats/stats_layer.h"
#include "support/test_app.h"

namespace Tarvenhold {

/// The model on the real engine, with the content that both editions share and a loaded save manager.
class ModelApp : public test::TestApp {
public:
    explicit ModelApp(Setup setup = {});

    /// Shows and registers a joystick that covers the screen.
    engine::ui::Joystick& AddJoystick();

    const std::shared_ptr<SaveLoadManager> saves = std::make_shared<SaveLoadManager>();
};

/// A level over the table 0, 10, 20, 30.
class TestLevel final : public ExpLevelBase<> {
public:
    TestLevel() { levelsData = {{0}, {10}, {20}, {30}}; }
    std::string SaveKey() const override { return "PlayerLevel"; }
};

/// Stats that a test sets one by one.
struct TestStats {
    TestStats() { comparer.AddLayer(layer); }
    void Set(StatType stat, float value) const {
        layer->Set(StatLayerType::Base, stat, value);
        layer->InvokeStatsChanged();
    }

    StatsComparer comparer;
    std::shared_ptr<StatsLayer> layer = std::make_shared<StatsLayer>();
};

}  // namespace Tarvenhold
