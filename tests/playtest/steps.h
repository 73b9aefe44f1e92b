#pragma once

#include "playtest/script.h"

namespace playtest {

/// Throws `BadScript` for an unknown step or a wrong argument.
Step ParseStep(std::string_view name, std::string_view argument);

}  // namespace playtest
