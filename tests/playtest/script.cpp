/*
 * Reads a script into a list of ready steps and runs them in order. Both parts rethrow a step's
 * error with its line number and text, so the step functions need not know where they stand.
 */
#include "playtest/script.h"

#include <cmath>

#include "engine/core/text.h"
#include "playtest/steps.h"

namespace playtest {

using namespace engine;

Script::Script(std::string_view text) {
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++number;
        // "wait 2 # settle" becomes "wait 2". The cut is made at the first # wherever it stands,
        // so no argument can contain one.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const std::string_view name = line.substr(0, line.find_first_of(" \t"));
        try {
            lines.push_back({number, std::string(line), ParseStep(name, Trim(line.substr(name.size())))});
        } catch (const BadScript& error) {
            throw BadScript(fmt::format("line {} ({}): {}", number, line, error.what()));
        }
    }
}

void Script::Run(Session& session) const {
    for (const Line& line : lines) {
        try {
            line.step(session);
        } catch (const StepFailed& error) {
            throw StepFailed(fmt::format("line {} ({}): {}", line.number, line.text, error.what()));
        }
    }
}

float ParseSeconds(std::string_view argument) {
    // An unreadable number becomes -1, so that the check for negative ones refuses it too.
    const float seconds = ParseFloat(argument).value_or(-1);
    if (!std::isfinite(seconds) || seconds < 0) throw BadScript("expected a number of seconds");
    return seconds;
}

bool ParseOnOff(std::string_view argument) {
    if (argument != "on" && argument != "off") throw BadScript("expected on or off");
    return argument == "on";
}

// Returns a copy because the argument is a view into the script's text, which may be gone by the
// time the step runs.
std::string ParseText(std::string_view argument) {
    if (argument.empty()) throw BadScript("expected a text");
    return std::string(argument);
}

}  // namespace playtest
