#pragma once

#include <cstdint>
#include <functional>

#include "engine/content/content.h"

namespace engine {

class TypeRegistry;

/// One run of the game, from loading the content to ending the last static. One at a time.
class Application {
public:
    struct Settings {
        ContentSource content;
        std::filesystem::path dataFolder;
        std::uint64_t seed = 0;
        bool debugConsole = false;
        /// Adds the game's types to the engine's own.
        std::function<void(TypeRegistry&)> registerTypes;
    };

    /// Throws `ContentError`. No scene is loaded until one is asked for.
    explicit Application(const Settings& settings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Notifies quit; then scene objects go, then kept objects, then statics.
    ~Application();

    /// Runs one frame that took this many real seconds.
    void RunFrame(float seconds);
};

}  // namespace engine
