#pragma once

#include "engine/storage/files.h"
#include "services/types.h"
#include "support/test_app.h"

namespace test {

/// An application with the game's own services template, and two scenes: "Boot" nests it, "Play" is empty.
class ServicesApp : public TestApp {
public:
    struct Options {
        /// Laid over the template's components.
        std::string changes = "[]";
        /// Further objects of "Boot".
        std::string objects;
        std::filesystem::path dataFolder;
        bool debugConsole = false;
    };

    ServicesApp() : ServicesApp(Options()) {}
    explicit ServicesApp(const Options& options)
        : TestApp({.types = {Vinteral::RegisterServiceTypes},
                   .files = {{"Services.yaml", engine::Files::Read(ContentFolder() / "services/Services.yaml").value()},
                             {"ui/widgets/SmallLabel.yaml", "components: [Text]"},
                             {"Play.yaml", "{scene: Play, objects: []}"},
                             {"Boot.yaml",
                              fmt::format("{{scene: Boot, objects: [{{base: /Services, components: {}}}, {}]}}",
                                          options.changes, options.objects)}},
                   .dataFolder = options.dataFolder,
                   .debugConsole = options.debugConsole}) {}

    /// Runs until every service has started.
    void Boot() {
        LoadScene("Boot");
        RunSeconds(0.25F);
    }

    /// The lines that contain the text.
    std::vector<std::string> Lines(std::string_view text) const {
        std::vector<std::string> lines = Log();
        std::erase_if(lines, [text](const std::string& line) { return line.find(text) == std::string::npos; });
        return lines;
    }
};

}  // namespace test
