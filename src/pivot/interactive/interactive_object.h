#pragma once

#include <vector>

#include "engine/content/event_list.h"
#include "engine/physics/trigger_listener.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "pivot/interactive/condition_data.h"

namespace Tarvenhold::Pivot {

class InteractiveObjectsManager;

/// A door or a chest: opens for good once a player who meets its conditions has stood in its trigger long enough.
class InteractiveObject : public engine::Component, public engine::TriggerListener {
public:
    bool CheckConditions() const;
    /// Shows the first condition of each type, except money.
    void UpdateUI() const;
    /// Pays without checking again.
    void UseRes() const;
    void Activate();
    virtual void PerformAction();

    bool IsActivated() const { return isActivated; }
    const std::vector<ConditionData>& Conditions() const { return conditions; }
    bool HasLevelCondition() const { return FirstOf(ConditionType::PlayerLevel) != nullptr; }
    bool HasResourceCondition() const { return FirstOf(ConditionType::Resource) != nullptr; }
    bool HasKeyItemCondition() const { return FirstOf(ConditionType::KeyItem) != nullptr; }

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool IsPlayer(const engine::Collider& collider) const;
    engine::Routine ActivationRoutine();
    void SetProgress(float progress);
    void ShowPanels(bool requirements, bool progress) const;
    const ConditionData* FirstOf(ConditionType type) const;

    engine::Handle<InteractiveObjectsManager> manager;
    engine::RoutineHandle activation;
    float activationProgress = 0;
    bool isActivated = false;
    bool isPlayerInTrigger = false;

    /// Its key in the save file: unique in the whole game.
    int objectID = 0;
    std::vector<ConditionData> conditions;
    engine::EventList onActivated;
    engine::LayerMask triggerLayer;
    float activationTime = 5;
    /// An opened object acts again whenever it starts.
    bool AutoPerform = true;
    // Every widget is optional.
    engine::Handle<engine::ui::Text> levelText;
    engine::Handle<engine::ui::Text> resourceCurrentText;
    engine::Handle<engine::ui::Text> resourceTargetText;
    engine::Handle<engine::ui::Image> resourceIcon;
    engine::Handle<engine::ui::Text> keyItemCurrentText;
    engine::Handle<engine::ui::Text> keyItemTargetText;
    engine::Handle<engine::ui::Image> keyItemIcon;
    engine::Handle<engine::Node> requirementsPanel;
    engine::Handle<engine::Node> progressPanel;
    engine::Handle<engine::ui::Slider> activationProgressBar;
    engine::Handle<engine::ui::Text> activationProgressText;
    // Nothing reads these four.
    engine::Handle<engine::Node> uiCanvas;
    engine::Vec3 posOffset;
    engine::Vec3 rotationOffset;
    bool showAlways = true;
    ENGINE_FIELDS(InteractiveObject, objectID, conditions, onActivated, triggerLayer, activationTime, AutoPerform,
                  levelText, resourceCurrentText, resourceTargetText, resourceIcon, keyItemCurrentText,
                  keyItemTargetText, keyItemIcon, requirementsPanel, progressPanel, activationProgressBar,
                  activationProgressText, uiCanvas, posOffset, rotationOffset, showAlways)
};

class DoorInteractiveObject final : public InteractiveObject {};

}  // namespace Tarvenhold::Pivot
