#pragma once

#include "engine/content/fields.h"
#include "model/enums.h"

namespace engine::ui {
class Sprite;
}

namespace Tarvenhold::Pivot {

enum class ConditionType { Currency, Resource, KeyItem, PlayerLevel };
ENGINE_ENUM(ConditionType, Currency, Resource, KeyItem, PlayerLevel)

/// One thing that an interactive object asks for. Only the fields of its type count.
struct ConditionData {
    /// Logs what it finds.
    bool Check() const;
    /// A level costs nothing.
    void Pay() const;
    /// None for a level.
    engine::Handle<engine::ui::Sprite> Icon() const;
    /// "25", or "Level 3".
    std::string AmountText() const;

    ConditionType type = ConditionType::Currency;
    CurrencyType currencyType = CurrencyType::Soft;
    float currencyAmount = 0;
    GameplayResourceType resourceType = GameplayResourceType::Medicine;
    float resourceAmount = 0;
    KeyItemType keyItemType = KeyItemType::Key;
    int keyItemCount = 0;
    /// Counted from 0.
    int playerLevel = 0;
    ENGINE_FIELDS(ConditionData, type, currencyType, currencyAmount, resourceType, resourceAmount, keyItemType,
                  keyItemCount, playerLevel)
};

}  // namespace Tarvenhold::Pivot
