#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/singleton/singleton_component.h"

namespace Tarvenhold::Pivot {

class Inventory;

/// One kind of key item, with a badge when there are several.
class UIKeyItemElement final : public engine::Component {
public:
    void Init(engine::Handle<engine::ui::Sprite> picture, int count) const;

private:
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::Node> countBadge;
    engine::Handle<engine::ui::Text> countText;
    ENGINE_FIELDS(UIKeyItemElement, icon, countBadge, countText)
};

/// The panel of key items, and the button that opens it. Both show only while the player holds something.
class InventoryUI final : public Oxa::SingletonComponent<InventoryUI> {
private:
    /// It lives in a window, which outlives the scenes already.
    bool UseDontDestroyOnLoad() const override { return !GetNode().Parent(); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void ToggleInventory();
    void UpdateView();
    void FillPanel();

    engine::Handle<Inventory> inventory;
    /// Those beyond the items are hidden, and wait for reuse.
    std::vector<engine::Handle<UIKeyItemElement>> elements;
    bool wasEmpty = true;

    engine::Handle<engine::Node> panel;
    engine::Handle<engine::Node> itemsContainer;
    engine::Handle<UIKeyItemElement> itemTemplate;
    engine::Handle<engine::ui::Button> toggleButton;
    bool autoOpenOnFirstItem = true;
    ENGINE_FIELDS(InventoryUI, panel, itemsContainer, itemTemplate, toggleButton, autoOpenOnFirstItem)
};

}  // namespace Tarvenhold::Pivot
