/*
 * Rounds or shortens a number, sets it into a label format and, on request, remembers the result
 * for later calls. The lookup comes before any text is built, and it also runs for calls that do
 * not ask to store theirs.
 */
#include "toolkit/floating_text/number_texts.h"

#include <bit>

#include "engine/core/text.h"
#include "toolkit/utils/mathf_ex.h"

namespace Oxa::inline FloatingText {

using namespace engine;

namespace {

constexpr std::size_t kExpectedTexts = 512;

}  // namespace

NumberTexts::NumberTexts() {
    hashToString.reserve(kExpectedTexts);
}

std::string_view NumberTexts::NumToString(float num, int decimalDigits, std::string_view labelFormat,
                                          bool useStringsPool) {
    // Zero passes by both the formatter and the label format: with "+{0}{1}$" the text is still a
    // bare "0".
    if (num == 0) return "0";
    std::string postfix;
    const float shown = customNumFormatter ? customNumFormatter->FormatNonAlloc(num, decimalDigits, postfix)
                                           : MathfEx::RoundNumber(num, decimalDigits);

    const auto key = std::bit_cast<std::uint32_t>(shown);
    for (auto [each, end] = hashToString.equal_range(key); each != end; ++each) {
        const Entry& entry = each->second;
        // The bits alone do not settle it: with a formatter, 1000 and 1 can both be shown as 1,
        // and only the postfix "K" tells them apart.
        if (entry.labelFormat == labelFormat && entry.postfix == postfix) return entry.text;
    }

    const std::string number = ToText(shown);
    built = labelFormat.empty() ? number + postfix : Replace(Replace(labelFormat, "{0}", number), "{1}", postfix);
    if (useStringsPool) hashToString.emplace(key, Entry{std::string(labelFormat), postfix, built});
    return built;
}

}  // namespace Oxa::inline FloatingText
