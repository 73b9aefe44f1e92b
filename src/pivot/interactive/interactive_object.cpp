/*
 * Runs an object that the player opens by standing in its trigger. Entering checks the conditions
 * and, if they are met, starts a routine that fills the progress frame by frame; leaving clears
 * the flag that the routine watches. A full bar pays, records the activation with the manager
 * under the object's id, and raises the action. The saved state is read back at start, so an
 * opened object ignores later entries.
 */
#include "pivot/interactive/interactive_object.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "model/economy/gameplay_resources.h"
#include "model/required_service.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/category_log.h"
#include "pivot/interactive/interactive_object_ui.h"
#include "pivot/interactive/interactive_objects_manager.h"
#include "pivot/interactive/inventory.h"
#include "pivot/player/player_ctrl.h"

namespace Tarvenhold::Pivot {

using namespace engine;

namespace {

void ShowStanding(ui::Text& label, std::string_view text, bool isMet) {
    label.SetText(text);
    label.SetColor(isMet ? Color{0.5F, 1, 0.5F, 1} : Color{1, 0.39F, 0.37F, 1});
}

void ShowGoal(const ConditionData& condition, ui::Text& label, ui::Image& icon) {
    label.SetText("/ " + condition.AmountText());
    icon.SetSprite(condition.Icon());
}

// An item that the inventory does not list counts as 0.
int HeldCount(KeyItemType type) {
    const auto& items = RequiredService<Inventory>().Items();
    const auto item = std::ranges::find(items, type, &InventoryItem::Type);
    return item == items.end() ? 0 : item->Count;
}

}  // namespace

// The manager must be fetched first, as both the saved state here and a later activation go
// through it.
void InteractiveObject::Start() {
    manager = &RequiredService<InteractiveObjectsManager>();
    isActivated = manager->IsActivated(objectID);
    LogInteractive(Format("Initializing object {0}. Activated: {1}", objectID, isActivated));
    // A sign below the object lists what it asks for.
    if (const auto sign = GetNode().GetComponentInChildren<InteractiveObjectUI>()) sign->SetConditions(conditions);
    ShowPanels(false, false);
    // Repeats only the action: nothing is paid or recorded a second time.
    if (isActivated && AutoPerform) PerformAction();
}

// Both tests must hold: the collider's own node is on a trigger layer, and a player controller
// sits on it or above it.
bool InteractiveObject::IsPlayer(const Collider& collider) const {
    return triggerLayer.Contains(collider.GetNode().Layer()) && collider.GetNode().GetComponentInParent<PlayerCtrl>();
}

void InteractiveObject::OnTriggerEnter(Collider& other) {
    if (isActivated || !IsPlayer(other)) return;
    isPlayerInTrigger = true;
    const bool isMet = CheckConditions();
    ShowPanels(true, isMet);
    UpdateUI();
    // A routine can still be waiting for its next frame after a quick exit and return, so it is
    // stopped if the conditions no longer hold.
    if (!isMet) return activation.Stop();
    // A routine still held from a quick exit is kept, not doubled; it goes on from the 0 that the
    // exit set.
    if (!activation) activation = StartRoutine(ActivationRoutine());
}

void InteractiveObject::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    isPlayerInTrigger = false;
    if (isActivated) return;
    SetProgress(0);
    ShowPanels(false, false);
}

Routine InteractiveObject::ActivationRoutine() {
    activationProgress = 0;
    while (isPlayerInTrigger && activationProgress < 1) {
        // With a time of 5 and a frame of 0.02 s, each pass adds 0.004, about 250 frames in all. A
        // time of 0 or less fills the bar at once and avoids the division.
        SetProgress(activationTime > 0 ? activationProgress + Time::Delta() / activationTime : 1);
        co_await NextFrame();
    }
    // Leaving during the last wait still cancels, because the exit has put the progress back to 0.
    if (activationProgress < 1) {
        // The other branch tests the flag again, since a direct call to the public activation
        // during the wait would otherwise lead to a second payment.
        SetProgress(0);
    } else if (!isActivated) {
        UseRes();
        Activate();
    }
}

void InteractiveObject::SetProgress(float progress) {
    activationProgress = progress;
    if (activationProgressBar) activationProgressBar->SetValue(progress);
    // The last step can overshoot 1, so the text is clamped: 0.256 reads 26%, 1.003 reads 100%.
    if (activationProgressText) activationProgressText->SetText(Format("{0}%", RoundToInt(Clamp01(progress) * 100)));
}

bool InteractiveObject::CheckConditions() const {
    LogInteractive(Format("Checking conditions for object {0}", objectID));
    // Stops at the first condition that fails, so later ones are neither checked nor logged. An
    // empty list passes.
    if (!std::ranges::all_of(conditions, &ConditionData::Check)) return false;
    LogInteractive(Format("All conditions met for object {0}", objectID));
    return true;
}

void InteractiveObject::UseRes() const {
    LogInteractive(Format("Using resources for object {0}", objectID));
    for (const ConditionData& condition : conditions) condition.Pay();
}

void InteractiveObject::Activate() {
    // Set and recorded before the action, so whatever the action calls already finds the object
    // activated.
    isActivated = true;
    manager->SetActivated(objectID, true);
    LogInteractive(Format("Activating object {0}", objectID));
    PerformAction();
    ShowPanels(false, false);
}

void InteractiveObject::PerformAction() {
    LogInteractive(Format("Performing action for object {0}", objectID));
    onActivated();
}

void InteractiveObject::ShowPanels(bool requirements, bool progress) const {
    if (requirementsPanel) requirementsPanel->SetActive(requirements);
    if (progressPanel) progressPanel->SetActive(progress);
    if (activationProgressText) activationProgressText->GetNode().SetActive(progress);
}

void InteractiveObject::UpdateUI() const {
    if (const ConditionData* level = FirstOf(ConditionType::PlayerLevel); level && levelText) {
        ShowStanding(*levelText, level->AmountText(),
                     RequiredService<PlayerVosselContext>().StoredLevel() >= level->playerLevel);
    }
    const ConditionData* resource = FirstOf(ConditionType::Resource);
    // All three widgets are needed, or this part is left as it was; the key item below follows the
    // same rule.
    if (resource && resourceCurrentText && resourceTargetText && resourceIcon) {
        const float balance = RequiredService<GameplayResources>().GetBalance(resource->resourceType);
        ShowStanding(*resourceCurrentText, ToText(balance), balance >= resource->resourceAmount);
        ShowGoal(*resource, *resourceTargetText, *resourceIcon);
    }
    const ConditionData* keyItem = FirstOf(ConditionType::KeyItem);
    if (keyItem && keyItemCurrentText && keyItemTargetText && keyItemIcon) {
        const int count = HeldCount(keyItem->keyItemType);
        ShowStanding(*keyItemCurrentText, std::to_string(count), count >= keyItem->keyItemCount);
        ShowGoal(*keyItem, *keyItemTargetText, *keyItemIcon);
    }
}

// The pointer leads into the condition list itself, so it must not be kept across a change to that
// list. Null means there is no condition of that type.
const ConditionData* InteractiveObject::FirstOf(ConditionType type) const {
    const auto found = std::ranges::find(conditions, type, &ConditionData::type);
    return found == conditions.end() ? nullptr : &*found;
}

}  // namespace Tarvenhold::Pivot
