/*
 * Declares a resource row, which can also stand alone, and the panel that creates such rows and
 * shows some or all of them.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "model/economy/gameplay_resources.h"

namespace Tarvenhold::Pivot {

/// A counter of one resource.
class UIResourceRow final : public engine::Component {
public:
    void Init(GameplayResourceType type);
    void SetValue(float amount) const;

private:
    void Start() override;

    // Lets a row placed by hand load its icon in Start. Init stores its type first, so a Start
    // that follows it only sets the same icon again.
    bool IsAutoInit = false;
    GameplayResourceType _resourceType = GameplayResourceType::Medicine;
    IncNumFormat _format = IncNumFormat::CleanUntil_1000;
    engine::Handle<engine::ui::Text> resourceText;
    engine::Handle<engine::ui::Image> resourceImage;
    ENGINE_FIELDS(UIResourceRow, IsAutoInit, _resourceType, _format, resourceText, resourceImage)
};

/// Lists the resources that the player found last, or all of them when expanded. It hides while there are none.
class UIResourcesPanel final : public engine::Component {
public:
    // Call it once, when the resources service is registered: without the service it logs an error
    // and adds no rows, and a second call would create another set.
    void Init();

private:
    void OnCreate() override;
    void TogglePanelState();
    void OnResourceChange(GameplayResourceType type, float amount);
    void UpdateView();

    engine::Handle<GameplayResources> gameplayResources;
    // After Init this has a row for every listed type, even at a balance of 0.
    engine::OrderedMap<GameplayResourceType, engine::Handle<UIResourceRow>> resourceRows;
    /// The most recent first.
    std::vector<GameplayResourceType> topResources;
    bool isExpanded = false;

    engine::Handle<engine::Node> content;
    engine::Handle<UIResourceRow> resourceRowTemplate;
    engine::Handle<engine::ui::Layout> verticalLayoutGroup;
    engine::Handle<engine::ui::Button> toggleButton;
    std::size_t maxVisibleResources = 5;
    ENGINE_FIELDS(UIResourcesPanel, content, resourceRowTemplate, verticalLayoutGroup, toggleButton,
                  maxVisibleResources)
};

}  // namespace Tarvenhold::Pivot
