/*
 * Turns amounts into short texts in two ways. The cached way picks a digit count, looks the value
 * up, and otherwise lets `Write` build the text in a buffer that all formats share. The
 * `INumFormatter` way returns the number and its postfix apart, or joined, and touches neither
 * cache nor buffer. `NumsEx` chooses the digit count by the size of the value.
 */
#include "model/economy/numbers_format_so.h"

#include <bit>
#include <cmath>
#include <unordered_map>

#include "engine/core/statics.h"
#include "engine/core/text.h"
#include "model/required_service.h"
#include "toolkit/utils/mathf_ex.h"

using namespace engine;

namespace Tarvenhold {
namespace {

/// Shared by all number formats. The caches are keyed by a float's bits, so that NaN finds itself.
struct Texts {
    using Cache = std::unordered_map<std::uint32_t, std::string>;
    static constexpr std::size_t kExpectedValues = 512;
    static constexpr std::size_t kExpectedLength = 256;

    Texts() { builder.reserve(kExpectedLength); }

    Cache clean{kExpectedValues};
    Cache fractional{kExpectedValues};
    std::string builder;
};

// 12.345 with one digit becomes floor(123.45) / 10 = 12.3. Negative values move away from zero:
// -1.25 gives -1.3.
float RoundDown(float value, int decimalDigits) {
    const float unit = std::pow(10.0F, static_cast<float>(decimalDigits));
    return std::floor(value * unit) / unit;
}

// "12" with two digits becomes "12,00", but a text that already has a separator is left alone, so
// "12.5" gets no second digit.
void FixIntFormat(std::string& text, int decimalDigits) {
    if (decimalDigits <= 0 || text.find_first_of(",.") != std::string::npos) return;
    text += ',';
    text.append(decimalDigits, '0');
}

}  // namespace

const std::string& NumbersFormatSO::Format(float value, std::string_view addSuffix, bool useCleanFormat,
                                           bool useHash) const {
    Texts& texts = Static<Texts>();
    // One value has a different text for each digit count, so the two must not share a cache.
    Texts::Cache& cache = useCleanFormat ? texts.clean : texts.fractional;
    const auto key = std::bit_cast<std::uint32_t>(value);
    if (useHash) {
        if (const auto found = cache.find(key); found != cache.end()) return found->second;
    }

    texts.builder.clear();
    Write(texts.builder, value, useCleanFormat ? cleanFormatDecimalDigits : fractionalFormatDecimalDigits);
    texts.builder += addSuffix;
    // An `unordered_map` keeps its elements in place when it grows, so the returned reference
    // stays good.
    return useHash ? cache.emplace(key, texts.builder).first->second : texts.builder;
}

// Expects an empty text, because a separator already in it would stop the padding.
void NumbersFormatSO::Write(std::string& text, float value, int decimalDigits) const {
    // The limit itself is still written in full. The negated test sends NaN down the shortened
    // path.
    const bool isShortened = !(value <= static_cast<float>(noSuffixesUntil));
    int thousands = 0;
    const float number = isShortened ? Oxa::MathfEx::GetShortNumber(value, thousands) : value;
    text += ToText(RoundDown(number, decimalDigits));
    // Has to come before the postfix, since the zeros go on the end: "12", then "12,0", then
    // "12,0K".
    FixIntFormat(text, decimalDigits);
    if (isShortened) text += GetPostfix(thousands);
}

// Ignores `noSuffixesUntil` and pads no zeros, unlike `Write`.
std::string NumbersFormatSO::Format(float value, int decimalDigits) const {
    std::string postfix;
    const float number = FormatNonAlloc(value, decimalDigits, postfix);
    return ToText(number) + postfix;
}

float NumbersFormatSO::FormatNonAlloc(float value, int decimalDigits, std::string& postfix) const {
    int thousands = 0;
    // There is no suffix for thousandths, so a small value must stay as it is.
    const float number = value < 1 ? value : Oxa::MathfEx::GetShortNumber(value, thousands);
    postfix = GetPostfix(thousands);
    return RoundDown(number, decimalDigits);
}

std::string_view NumbersFormatSO::GetPostfix(int index) const {
    // A negative index reads as units.
    index = std::max(index, 0);
    return index < std::ssize(suffixes) ? std::string_view(suffixes[index]) : "Err";
}

std::string NumsEx::ToIncFormat(float value, IncNumFormat format, bool useHash) {
    const auto write = [&](bool clean) { return RequiredService<NumbersFormatSO>().Format(value, "", clean, useHash); };
    switch (format) {
        case IncNumFormat::Clean: return write(true);
        case IncNumFormat::Fractional: return write(false);
        // 999 gets the clean digit count, 1000 the fractional one.
        case IncNumFormat::CleanUntil_1000: return write(value < 1000);
        case IncNumFormat::CleanUntil_10000: return write(value < 10000);
    }
    return ToText(value);
}

}  // namespace Tarvenhold
