#pragma once

#include "playtest/script.h"

namespace playtest {

Step TapStep(std::string_view argument);
Step StickStep(std::string_view argument);
Step KeyStep(std::string_view argument);
Step LabelsStep(std::string_view argument);
/// Prints the sounds that started since the last time.
Step SoundsStep(std::string_view argument);
Step MonkeyStep(std::string_view argument);

}  // namespace playtest
