#pragma once

#include <span>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pivot/interactive/condition_data.h"
#include "pivot/world_ui/ui_world_obj_follow.h"

namespace Tarvenhold::Pivot {

/// One condition as a picture and an amount. Both widgets are optional.
class ConditionUI final : public engine::Component {
public:
    void SetData(engine::Handle<engine::ui::Sprite> icon, std::string_view text) const;

private:
    engine::Handle<engine::ui::Image> iconImage;
    engine::Handle<engine::ui::Text> amountText;
    ENGINE_FIELDS(ConditionUI, iconImage, amountText)
};

/// Lists an interactive object's conditions over it.
class InteractiveObjectUI final : public UIWorldObjFollow<InteractiveObjectUI> {
public:
    void SetConditions(std::span<const ConditionData> conditions) const;

private:
    engine::Handle<engine::Node> conditionsParent;
    engine::Handle<ConditionUI> conditionTemplate;
    ENGINE_FIELDS(InteractiveObjectUI, conditionsParent, conditionTemplate)
};

/// Labels a lock with the number of the player's next level.
class UILevelLock final : public engine::Component {
public:
    void SetLevel(int level);

private:
    void OnEnable() override { Refresh(); }
    void Start() override { Refresh(); }
    void Refresh();

    int currLevel = -1;

    engine::Handle<engine::ui::Text> levelText;
    ENGINE_FIELDS(UILevelLock, levelText)
};

}  // namespace Tarvenhold::Pivot
