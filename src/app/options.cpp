/*
 * Turns the command line into Options, and Options into a running application. Parse fills the
 * members and says whether the program should stop; Launch then settles the folders, builds the
 * application and asks for the edition's first scene. Empty folder options are replaced in Launch,
 * not in Parse.
 */
#include "app/options.h"

#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "app/types.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"

namespace app {
namespace {

namespace fs = std::filesystem;

fs::path UserDataFolder(const std::string& edition) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is ignored, as if it were unset. With /data and the demo edition
    // the result is /data/vossel/demo; without HOME as well, the path starts at the working
    // directory.
    const fs::path base = xdg && fs::path(xdg).is_absolute() ? xdg : fs::path(home ? home : ".") / ".local/share";
    return base / "vossel" / edition;
}

}  // namespace

// The options are bound to the members themselves, so one that is left out keeps its default from
// the header.
std::optional<int> Options::Parse(Program program, int argc, const char* const* argv) {
    CLI::App cli(program == Program::Game ? "Vossel: eat, grow, and eat bigger things."
                                          : "Plays Vossel from a script.");
    cli.set_version_flag("--version", std::string(engine::App::Version()));
    cli.add_option("--edition", edition, "Which game to start")->check(CLI::IsMember({"pivot", "classic", "demo"}));
    cli.add_option("--data-dir", dataFolder, "Where progress is saved")->type_name("DIR");
    cli.add_option("--content", contentFolder, "Where scenes, art and sounds are")->type_name("DIR");
    cli.add_flag("--debug-console", debugConsole, "Turn on the debug console");
    if (program == Program::Playtest) {
        cli.add_option("--seed", seed, "The seed of the random numbers");
        cli.add_option("SCRIPT", script, "A file of steps, or - for standard input")->required();
    } else {
        // The game draws a new seed for each run, while a playtest without --seed keeps 0, so its
        // seed is the same from run to run.
        seed = std::random_device()();
    }
    try {
        cli.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Help and version also arrive as a ParseError, with exit code 0. `exit` prints the text
        // or the error, and the library's various failure codes all become kExitBadInput.
        return cli.exit(error) == 0 ? EXIT_SUCCESS : kExitBadInput;
    }
}

std::unique_ptr<engine::Application> Launch(const Options& options) {
    const fs::path content = options.contentFolder.empty() ? VOSSEL_CONTENT_FOLDER : options.contentFolder;
    // Without it every layer that content names would be reported as unknown, far from the cause.
    std::error_code error;
    // The overloads with an error code do not throw. A folder that does not exist passes this
    // check and goes on to the application as it is.
    if (fs::is_directory(content, error) && !fs::is_regular_file(content / "project.yaml", error)) {
        throw engine::ContentError("project.yaml: the content folder " + content.string() +
                                   " has none; it names the layers and the first scene of each edition");
    }
    auto application = std::make_unique<engine::Application>(engine::Application::Settings{
        .content = {content},
        .dataFolder = options.dataFolder.empty() ? UserDataFolder(options.edition) : fs::path(options.dataFolder),
        .seed = options.seed,
        .debugConsole = options.debugConsole,
        .registerTypes = RegisterGameTypes});

    // Asked only after the application is built, since that is what loads the content. If no scene
    // is named, the throw destroys the application again.
    const std::string scene = engine::Content::FirstSceneOf(options.edition);
    if (scene.empty()) throw engine::ContentError("project.yaml names no first scene for \"" + options.edition + "\"");
    engine::Scenes::Load(scene);
    return application;
}

}  // namespace app
