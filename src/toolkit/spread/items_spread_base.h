#pragma once

#include "toolkit/spread/spread_runner.h"

namespace Oxa::inline ItemsSpread {

/// Base of a component that emits pooled items one after another and flies them to a target, on the fixed step.
/// `TSpreadItemsSO` derives from `SpreadItemsBaseSO<TEnumCurrency>`.
template <class TEnumCurrency, class TSpreadItemsSO>
class ItemsSpreadBase : public SpreadRunner {
public:
    using Settings = SpreadSettings<TEnumCurrency, TSpreadItemsSO>;

    /// Gives the spread's id, or 0 with a warning when it cannot start. Without settings the component's own apply.
    /// A spread whose target is destroyed stops as if told to, without waiting.
    virtual std::uint64_t RunSpread(engine::Handle<engine::Node> endPoint, TEnumCurrency currencyType,
                                    std::shared_ptr<const Settings> spreadSettings = nullptr,
                                    const OverrideSettings& overrideSettings = {},
                                    std::shared_ptr<void> itemContext = nullptr,
                                    SpreadHook<ItemPreCreateData> OnPreCreate = nullptr,
                                    SpreadHook<ItemOnPathStartData> OnPathStart = nullptr,
                                    SpreadHook<ItemOnPathEndData> OnPathEnd = nullptr) {
        if (!spreadSettings) spreadSettings = defaultSpreadSetting;
        const bool hasOwnItems = spreadSettings && spreadSettings->useCustomItemsList;
        const engine::Handle<TSpreadItemsSO> items = hasOwnItems ? spreadSettings->spreadItemsSO : defaultSpreadItemsSO;
        SpreadContext* spread = Begin(endPoint, std::move(spreadSettings), items, overrideSettings);
        if (!spread) return 0;

        items->Init();
        spread->currencyType = currencyType;
        spread->itemContext = std::move(itemContext);
        spread->OnPreCreate = std::move(OnPreCreate);
        spread->OnPathStart = std::move(OnPathStart);
        spread->OnPathEnd = std::move(OnPathEnd);
        return spread->spreadID;
    }

private:
    engine::Handle<TSpreadItemsSO> defaultSpreadItemsSO;
    std::shared_ptr<Settings> defaultSpreadSetting;
    ENGINE_FIELDS(ItemsSpreadBase, defaultSpreadItemsSO, defaultSpreadSetting)
};

}  // namespace Oxa::inline ItemsSpread
