#pragma once

#include "events/local/les_aggregator.h"
#include "model/saving/save_load_manager.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/enemies/stage_edible_object.h"
#include "pivot/player/player_ctrl.h"
#include "support/test_app.h"

namespace Tarvenhold::Pivot {

/// The game's own player and camera on a bare floor, with the services that they need and no scene module.
/// Its two stages take 100 experience each, and the player grows from 1 to 2 in the first and from 2 to 3 in the
/// second.
class Arena : public test::TestApp, public engine::Tracked, public IStageIndexSource {
public:
    using Files = std::map<std::string, std::string>;

    explicit Arena(Files files = {}, const std::filesystem::path& dataFolder = {});

    /// Makes the player and loads a stage; without `settle` its transition is still running.
    PlayerCtrl& StartPlayer(int stage = 0, bool settle = true);
    void LoadStage(int stage);
    /// As the planner does it. `tier` is the one stage in which it is a match for the player.
    StageEdibleObject& Place(std::string_view id, engine::Vec2 place, int tier, float statsMultiplier = 1);

    void SetStat(StatType stat, float value) const;
    float Exp() const { return context->playerLevelCtrl->CurrExp(); }
    float Money() const;
    int CurrStageIndex() const override { return stageIndex; }

    /// Adds the name of each `TEvent` that is raised on the actor's hub to `heard`.
    template <class TEvent>
    void Overhear(const engine::Component& actor) {
        actor.GetComponent<Oxa::LESAggregator>()->AddCodeEventListener<TEvent>(
            this, [this](TEvent event) { heard.push_back(engine::EnumName(event)); });
    }

    const std::shared_ptr<SaveLoadManager> saves = std::make_shared<SaveLoadManager>();
    engine::Handle<PlayerVosselContext> context;
    engine::Handle<PlayerCtrl> player;
    std::vector<std::string> heard;

private:
    void RegisterServices();

    int stageIndex = 0;
};

}  // namespace Tarvenhold::Pivot
