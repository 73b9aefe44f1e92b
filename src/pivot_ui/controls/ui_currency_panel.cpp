/*
 * Shows one configured currency: its icon is set at creation, and the amount is written whenever a
 * caller passes one.
 */
#include "pivot_ui/controls/ui_currency_panel.h"

#include "model/economy/currencies_info_so.h"
#include "model/economy/numbers_format_so.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void UICurrencyPanel::OnCreate() {
    currencyImage->SetSprite(CurrencyTypeEx::GetIcon(currencyType));
}

void UICurrencyPanel::SetValue(float amount) const {
    text->SetText(NumsEx::ToIncFormat(amount, format));
}

}  // namespace Tarvenhold::Pivot
