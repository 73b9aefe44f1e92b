/*
 * Runs the game from command line to window and turns the outcome into an exit status. Parse can
 * end the run early with a status of its own; bad content gives kExitBadInput and a display error
 * EXIT_FAILURE, each with its message on stderr.
 */
#include <cstdio>
#include <cstdlib>

#include "app/options.h"
#include "engine/content/data.h"
#include "engine/platform/large_pages.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/window.h"

int main(int argc, char** argv) {
    engine::RestartWithLargePages(argv);
    app::Options options;
    if (const auto status = options.Parse(app::Options::Program::Game, argc, argv)) return *status;
    try {
        const auto application = app::Launch(options);
        engine::RunInWindow(*application);
        return EXIT_SUCCESS;
    } catch (const engine::ContentError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return app::kExitBadInput;
    } catch (const engine::DisplayError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
