/*
 * Runs the quest bar as a state machine. Opening the bar enters the joystick tutorial, which
 * passes on to AutoStatState once it is done; that state and NoQuestsFillState then swap places as
 * the arrow gains or loses its target. SetCustomQuest breaks into any of these, and
 * CustomQuestState works through the queue before it hands back to AutoStatState. The states share
 * QuestsContext: they take quests from its deque, and send what to show through its SetQuestInfo
 * delegate.
 */
#include "pivot_ui/quests/ui_quest_bar.h"

#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/joystick.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/enemies/stage_edible_object.h"
#include "pivot/world_ui/ui_arrow_to_point.h"
#include "pivot/world_ui/ui_upgrade_stat_ico.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;
using Oxa::ServicesStorage;

namespace {

// A saved key: under another name, players who have done the tutorial would get it again.
constexpr std::string_view kJoystickTutorKey = "isJoysticTutorDone";

class QuestState : public Oxa::StateBase<UIQuestBar, QuestsContext> {
    void Exit() override {}
};

/// Asks the player to move, once in a game.
class JoysticTutorState final : public QuestState {
    void Enter() override;
    void Execute() override;

    Handle<ui::Joystick> joystick;
};

/// Names the stat that the arrow's target gives. The bar is hidden meanwhile.
class AutoStatState final : public QuestState {
    void Enter() override;
    void Execute() override;
    void RefreshHint();

    Handle<UIArrowToPoint> arrowToTarget;
    Handle<PlayerUpgradeShopSO> shopSO;
    // The target last looked up, whether or not it gave a stat, so that Execute looks up again
    // only when the target changes.
    Handle<StageEdibleObject> currEnemy;
    OrderedMap<StatType, std::string> statToText;
};

// Stands in while the arrow has no target, and hands back to AutoStatState on the first update
// that finds one.
class NoQuestsFillState final : public QuestState {
    void Enter() override;
    void Execute() override;

    Handle<UIArrowToPoint> arrowToTarget;
};

// Takes one quest from the queue per entry, and enters itself again for the next.
class CustomQuestState final : public QuestState {
    void Enter() override;
    void Execute() override;
    void GoOn();

    CustomQuestInfo currQuest;
};

bool HasTarget(Handle<UIArrowToPoint> arrow) {
    return arrow && arrow->CurrTarget();
}

void JoysticTutorState::Enter() {
    Owner().SetCanvasVisibility(true);
    if (Prefs::GetInt(kJoystickTutorKey) == 1) return GotoState<AutoStatState>();
    ServicesStorage::TryGetService(joystick);
    Context().SetQuestInfo(Context().joystickTutor);
}

void JoysticTutorState::Execute() {
    // Without a joystick the tutorial counts as done at once. A push of 0.001 squares to 0.000001,
    // far above the limit, so a slight move is enough.
    if (joystick && SquaredLength(joystick->Direction()) < 1e-10F) return;
    Prefs::SetInt(kJoystickTutorKey, 1);
    GotoState<AutoStatState>();
}

void AutoStatState::Enter() {
    Owner().SetCanvasVisibility(false);
    ServicesStorage::TryGetService(arrowToTarget);
    ServicesStorage::TryGetService(shopSO);
    RefreshHint();
    if (!HasTarget(arrowToTarget)) GotoState<NoQuestsFillState>();
}

void AutoStatState::Execute() {
    if (!HasTarget(arrowToTarget)) return GotoState<NoQuestsFillState>();
    if (arrowToTarget->CurrTarget() != currEnemy) RefreshHint();
}

void AutoStatState::RefreshHint() {
    if (!arrowToTarget) return;
    currEnemy = arrowToTarget->CurrTarget();
    const auto reward = currEnemy ? currEnemy->FirstStatReward() : std::nullopt;
    const StatUpgradeData* upgrade = reward && shopSO ? shopSO->FindUpgrade(reward->statType) : nullptr;
    // A target without a known stat upgrade leaves the last hint in place.
    if (!upgrade) return;
    // Formatted on the stat's first use and then kept; an empty entry means not formatted yet.
    std::string& text = statToText[upgrade->stat];
    if (text.empty()) text = Format(Context().autoStatQuest.desc, ToLower(upgrade->shortName));
    Context().SetQuestInfo({upgrade->statSprite, text, upgrade->iconStyle});
}

void NoQuestsFillState::Enter() {
    ServicesStorage::TryGetService(arrowToTarget);
    const auto player = ServicesStorage::GetService<PlayerVosselContext>();
    // Stored level 0 shows the filler; from 1 on, or without a player context, the bar is hidden.
    Owner().SetCanvasVisibility(player && player->StoredLevel() <= 0);
    Context().SetQuestInfo(Context().noQuestsFiller);
}

void NoQuestsFillState::Execute() {
    if (HasTarget(arrowToTarget)) GotoState<AutoStatState>();
}

void CustomQuestState::Enter() {
    Owner().SetCanvasVisibility(true);
    auto& waiting = Context().customQuests;
    if (waiting.empty()) return GoOn();
    // The quest leaves the queue as it starts, so the queue holds just those still waiting.
    currQuest = std::move(waiting.front());
    waiting.pop_front();
    currQuest.QuestIsDoneCheckFunc ? Context().SetQuestInfo(currQuest.questInfo) : GoOn();
}

void CustomQuestState::Execute() {
    // A quest that has been destroyed is dropped, not done.
    if (!currQuest.QuestIsDoneCheckFunc) return GoOn();
    if (!currQuest.QuestIsDoneCheckFunc()) return;
    // Runs before GoOn: a quest that the action adds is merely queued, as this state is still
    // current, and GoOn then finds it.
    currQuest.OnQuestDoneAction();
    GoOn();
}

void CustomQuestState::GoOn() {
    Context().customQuests.empty() ? GotoState<AutoStatState>() : GotoState<CustomQuestState>();
}

}  // namespace

void UIQuestBar::OnCreated() {
    context.SetQuestInfo = {this, &UIQuestBar::SetQuestInfo};
    stateMachine.AddState<JoysticTutorState>();
    stateMachine.AddState<AutoStatState>();
    stateMachine.AddState<NoQuestsFillState>();
    stateMachine.AddState<CustomQuestState>();
    Scenes::Unloaded().Add(this, &UIQuestBar::DropQuests);
}

void UIQuestBar::OnOpen() {
    stateMachine.GotoState<JoysticTutorState>();
}

// Queues first, because CustomQuestState::Enter takes its quest from the queue. While quest A
// runs, B stays queued until A's GoOn. A quest that comes during the joystick tutorial cuts it off
// before its key is saved, so the next opening asks again.
void UIQuestBar::SetCustomQuest(const CustomQuestInfo& quest) {
    context.customQuests.push_back(quest);
    if (!stateMachine.IsCurrentState<CustomQuestState>()) stateMachine.GotoState<CustomQuestState>();
}

void UIQuestBar::SetQuestInfo(const QuestInfo& info) const {
    upgradeStat->ApplyData(info.sprite, info.specialColorScheme.value_or(defaultIconStyle));
    descText->SetText(info.desc);
}

// A quest on a pooled edible outlives its scene, and would then count as done.
void UIQuestBar::DropQuests(const std::string&) {
    // The running quest has already left the queue, so clearing is not enough: leaving the state
    // drops it without its done action.
    context.customQuests.clear();
    if (stateMachine.IsCurrentState<CustomQuestState>()) stateMachine.GotoState<AutoStatState>();
}

}  // namespace Tarvenhold::Pivot
