#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "model/enums.h"
#include "toolkit/state_machine/state_machine_class.h"

namespace Oxa::inline Events {
class LESAggregator;
}

namespace Tarvenhold::Pivot {

class BoostersGroup;

/// Whether a boost adds an amount, or a fraction of the base.
enum class BoostLayerType { Value, Percent };
ENGINE_ENUM(BoostLayerType, Value, Percent)

/// A pick-up that offers a timed boost to one stat, and turns up again some time after the boost.
class StatBooster final : public engine::Component {
public:
    struct Context {
        int instanceID = 0;
        engine::Handle<BoostersGroup> myBoostersGroup;

        /// Its object is what moves to the spawn points.
        engine::Handle<Oxa::LESAggregator> lESAggregator;
        StatType statType = StatType::Hp;
        BoostLayerType valueMod = BoostLayerType::Value;
        float statValue = 0;
        float boostTime = 0;
        std::string desctiptionText;
        float respawnDelay = 0;
        bool keepFirstSpawnPosition = false;
        std::vector<engine::Handle<engine::Node>> spawnPoints;
        ENGINE_FIELDS(Context, lESAggregator, statType, valueMod, statValue, boostTime, desctiptionText, respawnDelay,
                      keepFirstSpawnPosition, spawnPoints)
    };

    void SetGroup(engine::Handle<BoostersGroup> boostersGroup) { context.myBoostersGroup = boostersGroup; }
    bool IsReadyToPickUp() const;

    engine::Event<> Disabled;

private:
    void OnCreate() override { Init(); }
    void Update() override { stateMachine.DoUpdate(); }
    void OnDisable() override;
    void Init();

    Context context;
    ENGINE_FIELDS(StatBooster, context)

    Oxa::StateMachineClass<StatBooster, Context> stateMachine{this, &context};
};

}  // namespace Tarvenhold::Pivot
