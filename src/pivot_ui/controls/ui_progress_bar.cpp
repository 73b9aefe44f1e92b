/*
 * Draws a value against its maximum as a fill and, if enabled, as text.
 */
#include "pivot_ui/controls/ui_progress_bar.h"

#include "engine/core/text.h"
#include "model/economy/numbers_format_so.h"

namespace Tarvenhold::Pivot {

using namespace engine;

void UIProgressBar::Set(float curr, float max) {
    UpdateFillAmount(max == 0 ? 1 : curr / max);
    if (!useText) return SetText("");
    // The maximum is formatted again only when it changes; the empty optional forces the first
    // time.
    if (std::exchange(currMax, max) != max) maxFormatted = NumsEx::ToIncFormat(max, IncNumFormat::CleanUntil_10000);
    SetText(Format(textFormat, NumsEx::ToIncFormat(curr, IncNumFormat::CleanUntil_10000), maxFormatted));
}

}  // namespace Tarvenhold::Pivot
