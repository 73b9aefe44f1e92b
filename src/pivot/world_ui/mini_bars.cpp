/*
 * Fills small icon-and-amount bars, formatting the number by each bar's own setting.
 */
#include "pivot/world_ui/mini_bars.h"

#include "engine/math/math.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/gameplay_resources_info_so.h"
#include "model/economy/numbers_format_so.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void UIMiniCurrencyBar::Init(CurrencyPack pack, bool numsHash) const {
    _currencyIcon->SetSprite(CurrencyTypeEx::GetIcon(pack.type));
    if (_text) _text->SetText(NumsEx::ToIncFormat(pack.amount, _incNumFormat, numsHash));
}

void UIMiniResourceBar::Init(GameplayResourcePack pack, bool numsHash) {
    // Skips the sprite and text work when the same type comes with a nearly equal amount. The
    // first call has nothing to compare with, so it goes through.
    if (shown && shown->type == pack.type && Approximately(shown->amount, pack.amount)) return;
    shown = pack;
    resourceIcon->SetSprite(GameplayResourceTypeEx::GetIcon(pack.type));
    resourceAmountText->SetText(NumsEx::ToIncFormat(pack.amount, _incNumFormat, numsHash));
}

}  // namespace Tarvenhold::Pivot
