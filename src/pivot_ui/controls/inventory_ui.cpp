/*
 * Shows the key items held and the button that opens their panel. OnEnable finds the inventory,
 * subscribes to its changes and draws the first view. UpdateView sets what is visible and calls
 * FillPanel only while the panel is open. wasEmpty carries the result of the last update, so that
 * the first item to arrive can be told from later ones.
 */
#include "pivot_ui/controls/inventory_ui.h"

#include "model/required_service.h"
#include "pivot/interactive/inventory.h"
#include "pivot/interactive/key_items_info_so.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void UIKeyItemElement::Init(Handle<ui::Sprite> picture, int count) const {
    icon->SetSprite(picture);
    countBadge->SetActive(count > 1);
    countText->SetText(count > 1 ? std::to_string(count) : "");
}

void InventoryUI::OnCreate() {
    SingletonComponent::OnCreate();
    // Clears whatever the container was set up with, so that it holds only the elements FillPanel
    // makes.
    for (Node* child : itemsContainer->Children()) child->Destroy();
    panel->SetActive(false);
    toggleButton->clicked.Add(this, &InventoryUI::ToggleInventory);
}

void InventoryUI::OnEnable() {
    if (!Oxa::ServicesStorage::TryGetService(inventory)) return;
    inventory->OnInventoryChanged.Add(this, &InventoryUI::UpdateView);
    // Set before the update, so that items held already don't count as a first item.
    wasEmpty = inventory->Items().empty();
    UpdateView();
}

void InventoryUI::OnDisable() {
    if (inventory) inventory->OnInventoryChanged.Remove(this, &InventoryUI::UpdateView);
}

void InventoryUI::Start() {
    if (!inventory) return;
    UpdateView();
    if (!wasEmpty) ToggleInventory();
}

void InventoryUI::ToggleInventory() {
    panel->SetActive(!panel->IsActive());
    if (panel->IsActive()) UpdateView();
}

void InventoryUI::UpdateView() {
    if (!inventory) return;
    const bool isEmpty = inventory->Items().empty();
    toggleButton->GetNode().SetActive(!isEmpty);
    // Going from none to one item opens the panel if the option is on. If the player closes it, a
    // second item leaves it closed, since wasEmpty is false by then.
    panel->SetActive(!isEmpty && (panel->IsActive() || (wasEmpty && autoOpenOnFirstItem)));
    if (panel->IsActive()) FillPanel();
    // Stored last, because the panel's line above needs the previous value.
    wasEmpty = isEmpty;
}

void InventoryUI::FillPanel() {
    const Inventory::ItemList& items = inventory->Items();
    while (elements.size() < items.size()) elements.emplace_back(Instantiate(*itemTemplate, itemsContainer.Get()));
    // Runs over the elements, not the items: with five elements and three items, the last two are
    // hidden.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        elements[i]->GetNode().SetActive(i < items.size());
        if (i >= items.size()) continue;
        const KeyItemInfo* info = RequiredService<KeyItemsInfoSO>().GetItemInfo(items[i].Type);
        // An item without info still shows its count, only with no picture.
        elements[i]->Init(info ? info->icon : nullptr, items[i].Count);
    }
}

}  // namespace Tarvenhold::Pivot
