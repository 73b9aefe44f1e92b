#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/handle.h"
#include "toolkit/floating_text/num_formatter.h"

namespace Oxa::inline FloatingText {

/// Turns numbers into label texts, and can remember them.
class NumberTexts {
public:
    NumberTexts();

    /// Without a formatter, numbers are only rounded down.
    void SetFormatter(engine::Handle<INumFormatter> formatter) { customNumFormatter = formatter; }
    /// In the format, "{0}" stands for the number and "{1}" for its postfix. The text is good until the next call.
    std::string_view NumToString(float num, int decimalDigits, std::string_view labelFormat, bool useStringsPool);

private:
    struct Entry {
        std::string labelFormat;
        std::string postfix;
        std::string text;
    };

    engine::Handle<INumFormatter> customNumFormatter;
    /// By the bits of the shown number.
    std::unordered_multimap<std::uint32_t, Entry> hashToString;
    std::string built;
};

}  // namespace Oxa::inline FloatingText
