#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "events/windows/window_handlers.h"
#include "pivot/interactive/quest_info.h"
#include "toolkit/state_machine/state_machine_class.h"

namespace Tarvenhold::Pivot {

class UIUpgradeStatIco;

/// What the quest bar's states share.
struct QuestsContext {
    engine::Delegate<void(const QuestInfo&)> SetQuestInfo;
    std::deque<CustomQuestInfo> customQuests;

    QuestInfo joystickTutor;
    /// Only its text is used: {0} is a stat's short name.
    QuestInfo autoStatQuest;
    QuestInfo noQuestsFiller;
    ENGINE_FIELDS(QuestsContext, joystickTutor, autoStatQuest, noQuestsFiller)
};

/// The line on the game screen that tells the player what to do next.
class UIQuestBar final : public engine::Component,
                         public Oxa::IWindowCreatedHandler,
                         public Oxa::IWindowOpenHandler,
                         public Oxa::IWindowLateUpdateHandler {
public:
    void OnCreated() override;
    /// Starts over, which drops a running quest unfinished.
    void OnOpen() override;
    void OnLateUpdate() override { stateMachine.DoUpdate(); }

    /// It waits while another quest runs.
    void SetCustomQuest(const CustomQuestInfo& quest);
    void SetQuestInfo(const QuestInfo& info) const;
    void SetCanvasVisibility(bool isVisible) const { canvasGroup->SetAlpha(isVisible ? 1 : 0); }

private:
    void DropQuests(const std::string& unloadedScene);

    engine::Handle<UIUpgradeStatIco> upgradeStat;
    engine::Handle<engine::ui::Text> descText;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    QuestsContext context;
    IconStatStyle defaultIconStyle;
    ENGINE_FIELDS(UIQuestBar, upgradeStat, descText, canvasGroup, context, defaultIconStyle)

    Oxa::StateMachineClass<UIQuestBar, QuestsContext> stateMachine{this, &context};
};

}  // namespace Tarvenhold::Pivot
