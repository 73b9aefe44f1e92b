/*
 * Plays a script against the game and turns the outcome into an exit status. The script is parsed
 * in full before the game is launched, then a session runs its steps, and the game is taken down
 * before the verdict is returned.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/options.h"
#include "engine/content/data.h"
#include "engine/platform/interrupts.h"
#include "engine/platform/large_pages.h"
#include "playtest/script.h"

namespace {

using namespace playtest;

std::string ReadScript(const std::string& path) {
    std::ifstream file;
    if (path != "-") file.open(path);
    // For "-" no file is opened, and a stream that was never opened still tests as good, so only a
    // failed `open` gets here.
    if (!file) throw BadScript(path + " cannot be read");
    std::ostringstream text;
    text << (path == "-" ? std::cin : file).rdbuf();
    return text.str();
}

/// False when an exception was logged, at quitting too.
bool Play(const app::Options& options) {
    const Script script(ReadScript(options.script));
    engine::CatchInterrupts();
    bool clean = true;
    // Added before the launch, so that an exception logged while the game starts counts as well.
    engine::Log::Written().Add([&clean](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Exception) clean = false;
    });
    auto application = app::Launch(options);
    Session session(*application, options.seed);
    try {
        script.Run(session);
    } catch (const Interrupted&) {
        // As the game is when it is told to stop: it quits and saves.
    }
    // The game quits here and not at the end of the scope, because `clean` is read on the next
    // line and the quitting may still change it.
    application.reset();
    return clean;
}

int Report(std::string_view prefix, const std::exception& error, int status) {
    std::cerr << prefix << error.what() << '\n';
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    engine::RestartWithLargePages(argv);
    app::Options options;
    if (const auto status = options.Parse(app::Options::Program::Playtest, argc, argv)) return *status;
    try {
        return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const StepFailed& error) {
        return Report("Step failed: ", error, EXIT_FAILURE);
    } catch (const BadScript& error) {
        return Report("Bad script: ", error, app::kExitBadInput);
    } catch (const engine::ContentError& error) {
        return Report("", error, app::kExitBadInput);
    }
}
