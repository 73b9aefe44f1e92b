#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

/// Entries that one owner adds to the debug console.
struct OptionContainer {
    /// A button. It is listed for as long as its action is alive.
    struct Method {
        std::string name;
        Action action;
        std::string category = "Default";
        /// Lower comes first within its category.
        int sortPriority = 0;
    };

    std::vector<Method> methods;
};

/// A panel of developer options, opened with the "DBG" tab at the screen's edge. Without `--debug-console` nothing
/// of it exists, and these do nothing.
namespace DebugConsole {

bool IsEnabled();
void AddOptionContainer(OptionContainer container);
void Hide();

/// For the application, at start-up.
void Start();

}  // namespace DebugConsole
}  // namespace engine
