#pragma once

#include "engine/content/asset.h"
#include "model/enums.h"
#include "toolkit/floating_text/num_formatter.h"

namespace Tarvenhold {

/// Writes amounts short, with a suffix for each thousand: 12345 as "12K" or "12.3K". A service.
class NumbersFormatSO final : public engine::Asset, public Oxa::INumFormatter {
public:
    /// Rounds down; a whole number gets "," and a zero for each decimal digit. With `useHash` the text is kept for the
    /// run, under the value alone, and the result is good for as long; otherwise it is good until the next call.
    const std::string& Format(float value, std::string_view addSuffix, bool useCleanFormat, bool useHash) const;

    std::string Format(float value, int decimalDigits) const override;
    float FormatNonAlloc(float value, int decimalDigits, std::string& postfix) const override;
    /// "Err" past the last suffix.
    std::string_view GetPostfix(int index) const;

private:
    void Write(std::string& text, float value, int decimalDigits) const;

    int noSuffixesUntil = 0;
    int cleanFormatDecimalDigits = 0;
    int fractionalFormatDecimalDigits = 1;
    /// For units, thousands, millions and so on.
    std::vector<std::string> suffixes;
    ENGINE_FIELDS(NumbersFormatSO, noSuffixesUntil, cleanFormatDecimalDigits, fractionalFormatDecimalDigits, suffixes)
};

namespace NumsEx {

/// Through the registered number format. `useHash` is for values that come again and again.
std::string ToIncFormat(float value, IncNumFormat format, bool useHash = false);

}  // namespace NumsEx
}  // namespace Tarvenhold
