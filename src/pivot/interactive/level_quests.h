#pragma once

#include "engine/scene/component.h"
#include "model/targets/target.h"
#include "pivot/enemies/spawn_quest.h"
#include "pivot/interactive/quest_info.h"
#include "pivot/world_ui/ui_arrow_to_point.h"

namespace Tarvenhold::Pivot {

/// A small goal on a stage. It hands itself to the quest bar, and is remembered once it is done.
class LevelQuestBase : public engine::Component, public ISpawnQuest {
public:
    void Initialize() override;
    CustomQuestInfo GetQuestInfo();
    void SetQuestIsDone();

protected:
    virtual void Init() = 0;
    /// Lets the arrow go, unless it points at a living edible.
    virtual void OnQuestIsDone();
    virtual bool CheckQuestIsDone() const = 0;
    /// Does nothing without an arrow.
    void PointArrowAt(engine::Handle<engine::Node> target);

private:
    void Start() override;

    engine::Handle<UIArrowToPoint> uIArrowToPoint;

    /// When off, the quest is offered again although it was done.
    bool isSaveLoad = true;
    /// Its preference key.
    std::string questNameID;
    /// Switch it off on an edible, which starts its quest at every spawn.
    bool isAutoInit = true;
    QuestInfo questInfo;
    bool overrideArrowColor = false;
    ArrowColorStyle arrowColor;
    ENGINE_FIELDS(LevelQuestBase, isSaveLoad, questNameID, isAutoInit, questInfo, overrideArrowColor, arrowColor)
};

/// Eat the edible that this sits on.
class EatTargetQuest final : public LevelQuestBase {
public:
    void QuestIsDone() { OnQuestIsDone(); }

private:
    void Init() override;
    bool CheckQuestIsDone() const override { return !enemyTarget || !enemyTarget->IsAlive(); }
    void OnDisable() override { OnQuestIsDone(); }

    TargetRef enemyTarget;

    bool useArrow = false;
    ENGINE_FIELDS(EatTargetQuest, useArrow)
};

/// Reach a point. Content switches `closingCollider` off when the player gets there.
class GoToPointQuest final : public LevelQuestBase {
private:
    void Init() override { PointArrowAt(arrowToPoint); }
    bool CheckQuestIsDone() const override { return !closingCollider->IsActive(); }

    engine::Handle<engine::Node> arrowToPoint;
    engine::Handle<engine::Node> closingCollider;
    ENGINE_FIELDS(GoToPointQuest, arrowToPoint, closingCollider)
};

}  // namespace Tarvenhold::Pivot
