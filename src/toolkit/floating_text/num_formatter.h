#pragma once

#include <string>

namespace Oxa {

/// Shortens large numbers by whole thousands: 1500 to "1.5K".
class INumFormatter {
public:
    virtual ~INumFormatter() = default;

    virtual std::string Format(float value, int decimalDigits) const = 0;
    /// The shortened number, rounded down, and its suffix, without building the text. `value` must be positive.
    virtual float FormatNonAlloc(float value, int decimalDigits, std::string& postfix) const = 0;
};

}  // namespace Oxa
