/*
 * Fills the widgets that show an object's conditions and the number on a level lock. SetConditions
 * clears the parent node, then instantiates one row from the template for each condition, and
 * ConditionUI::SetData puts the icon and amount into that row. UILevelLock works apart from these:
 * it reads the stored level from PlayerVosselContext and rewrites its label when the number
 * changes.
 */
#include "pivot/interactive/interactive_object_ui.h"

#include "engine/core/text.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/category_log.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold::Pivot {

using namespace engine;

namespace {

std::string Subject(const ConditionData& condition) {
    switch (condition.type) {
        case ConditionType::Currency: return Format("Currency {0}", EnumName(condition.currencyType));
        case ConditionType::Resource: return Format("Resource {0}", EnumName(condition.resourceType));
        case ConditionType::KeyItem: return Format("KeyItem {0}", EnumName(condition.keyItemType));
        default: return "PlayerLevel";
    }
}

}  // namespace

void ConditionUI::SetData(Handle<ui::Sprite> icon, std::string_view text) const {
    if (iconImage && icon) iconImage->SetSprite(icon);
    // Hides the image's whole node, not just its picture. Nothing here shows it again, which suits
    // SetConditions, since it fills each new row once.
    if (iconImage && !icon) iconImage->GetNode().SetActive(false);
    if (amountText) amountText->SetText(text);
}

void InteractiveObjectUI::SetConditions(std::span<const ConditionData> conditions) const {
    const Node* parent = GetNode().Parent();
    LogInteractive("Setting up UI conditions for object at " + (parent ? parent->Name() : ""));
    for (Node* row : conditionsParent->Children()) row->Destroy();
    for (const ConditionData& condition : conditions) {
        const std::string amount = condition.AmountText();
        LogInteractive(Format("Adding UI condition: {0} - {1}", Subject(condition), amount));
        Instantiate(*conditionTemplate, &*conditionsParent)->SetData(condition.Icon(), amount);
    }
}

void UILevelLock::SetLevel(int level) {
    // The first level of 0 or more is written, because currLevel starts at -1. OnEnable and Start
    // both refresh, and the second of two equal levels leaves the text alone.
    if (std::exchange(currLevel, level) != level) levelText->SetText(std::to_string(level));
}

void UILevelLock::Refresh() {
    // A stored level of 0 makes the label read 2. Without the service the label keeps the text it
    // has.
    if (const auto context = Oxa::ServicesStorage::GetService<PlayerVosselContext>())
        SetLevel(context->StoredLevel() + 2);
}

}  // namespace Tarvenhold::Pivot
