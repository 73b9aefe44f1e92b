/*
 * Takes a level quest from its start to its remembered end. Initialize either finishes a quest
 * already stored as done, or prepares it through Init and sends it to the game screen with two
 * callbacks. One callback tests CheckQuestIsDone; the other, SetQuestIsDone, stores the result and
 * lets the arrow go through OnQuestIsDone.
 */
#include "pivot/interactive/level_quests.h"

#include "engine/storage/prefs.h"
#include "events/ui_events.h"
#include "pivot/screens.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void LevelQuestBase::Start() {
    if (isAutoInit) Initialize();
}

void LevelQuestBase::Initialize() {
    if (isSaveLoad && Prefs::GetInt(questNameID) == 1) return OnQuestIsDone();
    // Init comes before the sending, so that the quest has its target when the screen first checks
    // it. EatTargetQuest counts a null target as done.
    Init();
    Oxa::UIEvents::SendData(Screens::GameScreen, GetQuestInfo());
}

CustomQuestInfo LevelQuestBase::GetQuestInfo() {
    return {questInfo, {this, &LevelQuestBase::CheckQuestIsDone}, {this, &LevelQuestBase::SetQuestIsDone}};
}

void LevelQuestBase::SetQuestIsDone() {
    Prefs::SetInt(questNameID, 1);
    Prefs::Save();
    OnQuestIsDone();
}

void LevelQuestBase::OnQuestIsDone() {
    // The handle is filled in by PointArrowAt alone, so a quest that never used the arrow leaves
    // it untouched here.
    if (uIArrowToPoint && !uIArrowToPoint->IsCurrentEnemyAvailable()) uIArrowToPoint->SetLookAtTarget(nullptr);
}

void LevelQuestBase::PointArrowAt(Handle<Node> target) {
    if (!Oxa::ServicesStorage::TryGetService(uIArrowToPoint)) return;
    uIArrowToPoint->SetLookAtTarget(target, overrideArrowColor ? &arrowColor : nullptr);
}

void EatTargetQuest::Init() {
    enemyTarget = GetComponent<IEnemyTarget>();
    if (useArrow) PointArrowAt(&GetNode());
}

}  // namespace Tarvenhold::Pivot
