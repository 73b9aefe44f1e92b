/*
 * Picks one errand per turn and steers towards it: a gate for a held key first, then the quest
 * arrow's target, then the free booster. Tapping the FreeBooster widget goes before them all.
 * Without a visible goal it gives up the turn, and the habits after it may act.
 */
#include "playtest/bot/explorer.h"

#include <optional>

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "model/required_service.h"
#include "pivot/interactive/interactive_object.h"
#include "pivot/interactive/inventory.h"
#include "pivot/interactive/stat_booster.h"
#include "pivot/player/player_ctrl.h"
#include "pivot/world_ui/ui_arrow_to_point.h"
#include "playtest/bot/forager.h"

namespace playtest {

using namespace engine;
using namespace Tarvenhold;
using namespace Tarvenhold::Pivot;

namespace {

std::optional<Vec3> QuestGoal() {
    const auto arrow = Oxa::ServicesStorage::GetService<UIArrowToPoint>();
    if (!arrow || !arrow->CurrTransformAvailableAndEnabled()) return std::nullopt;
    return arrow->TargetTransform()->Position();
}

std::optional<Vec3> GateForKey() {
    if (!RequiredService<Inventory>().HasItem(KeyItemType::Key, 1)) return std::nullopt;
    for (const InteractiveObject* gate : Scenes::FindAll<InteractiveObject>()) {
        const bool takesKey = gate->HasKeyItemCondition() && gate->Conditions().front().keyItemType == KeyItemType::Key;
        // Aims one step short of the gate along the world's forward axis, not at its centre.
        if (takesKey && !gate->IsActivated()) return gate->GetNode().Position() - kForward;
    }
    return std::nullopt;
}

std::optional<Vec3> FreeBooster(const PlayerCtrl& player) {
    // No booster at level 0, nor once the preference exists.
    if (player.Lvl() == 0 || Prefs::HasKey("fbf")) return std::nullopt;
    const StatBooster* booster = Scenes::Find<StatBooster>();
    if (!booster || !booster->IsReadyToPickUp()) return std::nullopt;
    return booster->GetNode().Position();
}

}  // namespace

bool Explorer::Act(const Onlooker& screen) {
    if (TryTap(screen, "FreeBooster")) return true;
    const auto player = Oxa::ServicesStorage::GetService<PlayerCtrl>();
    if (!player) return false;

    std::optional<Vec3> goal = GateForKey();
    if (!goal) goal = QuestGoal();
    if (!goal) goal = FreeBooster(*player);
    // Sight is tested after the choice: a key's gate behind a wall does not fall back to the quest
    // arrow, but ends the errand for this turn.
    return goal && IsInSight(*player, *goal) && SteerAlong(Flat(*goal - player->Position()));
}

}  // namespace playtest
