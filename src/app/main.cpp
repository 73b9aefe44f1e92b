#include <cstdio>

#include "app/options.h"
#include "engine/content/data.h"

int main(int argc, char** argv) {
    app::Options options;
    if (const auto status = options.Parse(app::Options::Program::Game, argc, argv)) return *status;
    try {
        const auto application = app::Launch(options);
        return 0;
    } catch (const engine::ContentError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return app::kExitBadInput;
    }
}
