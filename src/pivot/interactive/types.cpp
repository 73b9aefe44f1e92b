/*
 * Registers the enums and components for interactive objects, quests and boosters with the
 * engine's type registry. A new component of this kind needs its own line here before the registry
 * knows it.
 */
#include "pivot/interactive/types.h"

#include "engine/content/types.h"
#include "engine/ui/sprite.h"
#include "events/local/les_aggregator.h"
#include "pivot/interactive/booster_records.h"
#include "pivot/interactive/boosters_group.h"
#include "pivot/interactive/interactive_object.h"
#include "pivot/interactive/interactive_object_ui.h"
#include "pivot/interactive/level_quests.h"
#include "pivot/interactive/prop_cues.h"
#include "pivot/interactive/stat_booster.h"

namespace Tarvenhold::Pivot {

void RegisterInteractiveTypes(engine::TypeRegistry& types) {
    types.AddEnum<BoosterEvents>();
    types.AddEnum<PropCue>();
    types.AddEnum<Visitor>();

    types.Add<BoostersGroup>();
    types.Add<ConditionUI>();
    types.Add<DoorInteractiveObject>();
    // QuestIsDone is also registered under a string name, which must stay in step with whatever
    // calls it by that name. It runs OnQuestIsDone alone and does not store the quest as done.
    types.Add<EatTargetQuest>().Method("QuestIsDone", &EatTargetQuest::QuestIsDone);
    types.Add<GoToPointQuest>();
    types.Add<InteractiveObject>();
    types.Add<InteractiveObjectUI>();
    types.Add<StatBooster>();
    types.Add<UILevelLock>();
}

}  // namespace Tarvenhold::Pivot
