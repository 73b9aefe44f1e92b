/*
 * Shows a row for each gameplay resource and keeps a short list of those gained lately. Init
 * creates the rows, seeds the list and subscribes to the service. Balance changes then edit the
 * list, the button flips the expanded state, and both end in UpdateView, which alone decides order
 * and visibility.
 */
#include "pivot_ui/controls/ui_resources_panel.h"

#include "engine/core/log.h"
#include "model/economy/gameplay_resources_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void UIResourceRow::Init(GameplayResourceType type) {
    _resourceType = type;
    resourceImage->SetSprite(GameplayResourceTypeEx::GetIcon(type));
}

void UIResourceRow::Start() {
    if (IsAutoInit) Init(_resourceType);
}

void UIResourceRow::SetValue(float amount) const {
    resourceText->SetText(NumsEx::ToIncFormat(amount, _format));
}

void UIResourcesPanel::OnCreate() {
    if (toggleButton) toggleButton->clicked.Add(this, &UIResourcesPanel::TogglePanelState);
}

void UIResourcesPanel::Init() {
    if (!Oxa::ServicesStorage::TryGetService(gameplayResources))
        return Log::Error("Gameplay resources service not found!");
    for (const GameplayResourceType type : GameplayResources::GameplayResourceTypes()) {
        const float balance = gameplayResources->GetBalance(type);
        UIResourceRow* row = Instantiate(*resourceRowTemplate, content.Get());
        row->Init(type);
        row->SetValue(balance);
        resourceRows[type] = row;
        // Before any change arrives, the short list is seeded with the first held types in the
        // service's order, up to the limit.
        if (balance > 0 && topResources.size() < maxVisibleResources) topResources.push_back(type);
    }
    gameplayResources->OnResourceChange.Add(this, &UIResourcesPanel::OnResourceChange);
    UpdateView();
}

void UIResourcesPanel::TogglePanelState() {
    isExpanded = !isExpanded;
    UpdateView();
}

void UIResourcesPanel::OnResourceChange(GameplayResourceType type, float amount) {
    if (!resourceRows.contains(type)) return;
    resourceRows[type]->SetValue(amount);
    // A resource already listed keeps its place when its amount changes; only a newcomer goes to
    // the front. With a limit of 2 and a list of A, B, a gain of C gives C, A.
    if (amount <= 0) {
        std::erase(topResources, type);
    } else if (std::ranges::count(topResources, type) == 0) {
        topResources.insert(topResources.begin(), type);
        if (topResources.size() > maxVisibleResources) topResources.pop_back();
    }
    UpdateView();
}

void UIResourcesPanel::UpdateView() {
    const auto isHeld = [this](const auto& entry) { return gameplayResources->GetBalance(entry.first) > 0; };
    // A resource pushed out by the limit may still be held, so an empty short list does not prove
    // that there is nothing to show.
    GetNode().SetActive(!topResources.empty() || std::ranges::any_of(resourceRows, isHeld));
    if (!GetNode().IsActive()) return;

    int place = 0;
    // Listed rows take the first places and the others follow in map order. Of A, B, C and D with
    // C and A listed, the order becomes C, A, B, D.
    for (const GameplayResourceType type : topResources) resourceRows[type]->GetNode().SetSiblingIndex(place++);
    for (const auto& [type, row] : resourceRows) {
        const bool isTop = std::ranges::count(topResources, type) != 0;
        if (!isTop) row->GetNode().SetSiblingIndex(place++);
        row->GetNode().SetActive(isTop || isExpanded);
    }
    if (verticalLayoutGroup) verticalLayoutGroup->Rebuild();
}

}  // namespace Tarvenhold::Pivot
