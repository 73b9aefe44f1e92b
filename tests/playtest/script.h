#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/session.h"

namespace playtest {

/// The script cannot be understood: exit status 2.
class BadScript : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Step = std::function<void(Session&)>;

/// Steps, one to a line, all checked before the first one runs.
class Script {
public:
    explicit Script(std::string_view text);

    void Run(Session& session) const;

private:
    struct Line {
        int number;
        std::string text;
        Step step;
    };

    std::vector<Line> lines;
};

// For reading a step's argument; each throws `BadScript`.
float ParseSeconds(std::string_view argument);
bool ParseOnOff(std::string_view argument);
std::string ParseText(std::string_view argument);

}  // namespace playtest
