#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/application.h"

namespace app {

inline constexpr int kExitBadInput = 2;

/// The command line of the game and of the playtest runner.
struct Options {
    enum class Program { Game, Playtest };

    /// Gives the exit status when the program should end here: after help, the version or a bad option.
    std::optional<int> Parse(Program program, int argc, const char* const* argv);

    std::string edition = "pivot";
    /// Empty for the user's own.
    std::string dataFolder;
    /// Empty for the one that was built with the program.
    std::string contentFolder;
    bool debugConsole = false;
    std::uint64_t seed = 0;
    std::string script;
};

/// Loads the content and asks for the edition's first scene. Throws `engine::ContentError`.
std::unique_ptr<engine::Application> Launch(const Options& options);

}  // namespace app
