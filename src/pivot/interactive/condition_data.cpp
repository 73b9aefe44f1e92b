/*
 * Tests, charges and describes a single requirement by branching on its type. Balances, items and
 * the level are read from shared services at each call and nothing is cached, so a result holds
 * only until one of those services changes. Testing and paying are separate steps, and the caller
 * must test first.
 */
#include "pivot/interactive/condition_data.h"

#include "engine/core/text.h"
#include "model/economy/currencies.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/gameplay_resources.h"
#include "model/economy/gameplay_resources_info_so.h"
#include "model/required_service.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/category_log.h"
#include "pivot/interactive/inventory.h"
#include "pivot/interactive/key_items_info_so.h"

namespace Tarvenhold::Pivot {

using namespace engine;

namespace {

// Serves both wallets, as they share the same balance call. An exact balance is enough: 25 held
// against 25 required is met.
template <class Wallet, class Type>
bool CheckBalance(std::string_view kind, Type type, float required) {
    const float available = RequiredService<Wallet>().GetBalance(type);
    const bool isMet = available >= required;
    LogInteractive(Format("{0} check: {1}, Required: {2}, Available: {3}, Met: {4}", kind, EnumName(type), required,
                          available, isMet));
    return isMet;
}

bool CheckKeyItem(KeyItemType type, int required) {
    const bool isMet = RequiredService<Inventory>().HasItem(type, required);
    LogInteractive(Format("KeyItem check: {0}, Required: {1}, Met: {2}", EnumName(type), required, isMet));
    return isMet;
}

// Both numbers count from 0, so a required level of 0 is met from the start.
bool CheckLevel(int required) {
    const int level = RequiredService<PlayerVosselContext>().StoredLevel();
    LogInteractive(
        Format("PlayerLevel check: Required: {0}, Current: {1}, Met: {2}", required, level, level >= required));
    return level >= required;
}

}  // namespace

bool ConditionData::Check() const {
    if (type == ConditionType::Currency) return CheckBalance<Currencies>("Currency", currencyType, currencyAmount);
    if (type == ConditionType::Resource)
        return CheckBalance<GameplayResources>("Resource", resourceType, resourceAmount);
    if (type == ConditionType::KeyItem) return CheckKeyItem(keyItemType, keyItemCount);
    // Any type but a level passes here, since the three that need a balance or an item have
    // already returned.
    return type != ConditionType::PlayerLevel || CheckLevel(playerLevel);
}

// At most one of these tests matches; a level matches none, so nothing is taken.
void ConditionData::Pay() const {
    if (type == ConditionType::Currency) RequiredService<Currencies>().Withdraw(currencyType, currencyAmount);
    if (type == ConditionType::Resource) RequiredService<GameplayResources>().Withdraw(resourceType, resourceAmount);
    if (type == ConditionType::KeyItem) RequiredService<Inventory>().RemoveItem(keyItemType, keyItemCount);
}

Handle<ui::Sprite> ConditionData::Icon() const {
    if (type == ConditionType::Currency) return CurrencyTypeEx::GetIcon(currencyType);
    if (type == ConditionType::Resource) return GameplayResourceTypeEx::GetIcon(resourceType);
    // The item table may be absent, and it may hold no entry for this item; both cases end in a
    // null icon, as a level does.
    const auto infos = Oxa::ServicesStorage::GetService<KeyItemsInfoSO>();
    const KeyItemInfo* info = type == ConditionType::KeyItem && infos ? infos->GetItemInfo(keyItemType) : nullptr;
    return info ? info->icon : nullptr;
}

std::string ConditionData::AmountText() const {
    switch (type) {
        case ConditionType::Currency: return ToText(currencyAmount);
        case ConditionType::Resource: return ToText(resourceAmount);
        case ConditionType::KeyItem: return std::to_string(keyItemCount);
        // Shown counting from 1: a stored 2 reads "Level 3". Widening before the addition keeps
        // the largest int from overflowing.
        case ConditionType::PlayerLevel: return Format("Level {0}", std::int64_t{playerLevel} + 1);
    }
    return "";
}

}  // namespace Tarvenhold::Pivot
