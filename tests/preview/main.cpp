/*
 * Draws meshes, templates or one scene into a PNG file from the command line. The options fill a
 * `Request`, from which `Draw` starts the application on a temporary data folder and picks one of
 * two ways: a scene is run and drawn through its own camera, while ids are photographed one by one
 * in a `Studio` and laid out as a grid. Failures in drawing arrive in `main` as exceptions and
 * become one exit status.
 */
#include <CLI/CLI.hpp>

#include <cstdlib>

#include "app/options.h"
#include "app/types.h"
#include "engine/core/guard.h"
#include "engine/input/screen.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"
#include "preview/studio.h"

namespace {

using namespace engine;

struct Request {
    std::string output;
    std::vector<std::string> ids;
    std::string scene;
    std::string content = VOSSEL_CONTENT_FOLDER;
    // Empty when not given, otherwise exactly two numbers; `view` below is likewise empty or has
    // three. The code that indexes them relies on this.
    std::vector<int> size;
    std::vector<float> view;
    preview::Framing framing;
};

void Describe(CLI::App& cli, Request& request) {
    cli.add_option("OUT", request.output, "The PNG file to write")->required();
    auto* ids = cli.add_option("ID", request.ids, "Meshes and templates; an id that ends in / stands for all below it");
    cli.add_option("--scene", request.scene, "Run this scene, and draw it through its own camera")->excludes(ids);
    cli.add_option("--content", request.content, "The content folder");
    cli.add_option("--size", request.size, "Width and height of each picture")
        ->expected(2)
        ->check(CLI::Range(16, 4096));
    cli.add_option("--turn", request.framing.turn, "Degrees round the model; 0 is its front");
    cli.add_option("--pitch", request.framing.pitch, "Degrees down on the model");
    cli.add_option("--time", request.framing.seconds, "Seconds to run first");
    cli.add_option("--light", request.framing.light, "A template with the light to use");
    cli.add_option("--view", request.view, "X Z DISTANCE: look at this spot as the game's camera would")->expected(3);
}

// An id ending in / is replaced by the meshes and templates below it, and other kinds of content
// there are passed over. A plain id is taken unchecked, so a wrong one fails only when its turn to
// be photographed comes. The result is never empty, which `DrawGrid` needs for its divisions.
std::vector<std::string> Expanded(const std::vector<std::string>& ids) {
    std::vector<std::string> all;
    for (std::string id : ids) {
        if (id.starts_with('/')) id.erase(0, 1);
        if (!id.ends_with('/')) {
            all.push_back(id);
            continue;
        }
        for (const std::string& below : Content::Ids(id)) {
            if (Content::Find<Mesh>(below) || Content::Find<Node>(below)) all.push_back(below);
        }
    }
    if (all.empty()) throw ContentError("There is nothing to draw");
    return all;
}

void Report(std::string_view what, gl::DrawStats stats) {
    fmt::print("{}: {} calls, {} triangles drawn\n", what, stats.calls, stats.triangles);
}

ui::Bitmap DrawScene(Application& application, const Request& request) {
    if (!Scenes::Load(request.scene)) throw ContentError("There is nothing to draw");
    // The `<=` runs one frame even for 0 seconds, so that there is something to photograph; 2
    // seconds give 121 frames.
    for (int frame = 0; frame <= ToInt(request.framing.seconds * 60); ++frame) application.RunFrame(1.0F / 60);
    const Screenshot shot = TakeScreenshot();
    Report(request.scene, shot.stats);
    return shot.picture;
}

ui::Bitmap DrawGrid(Application& application, const Request& request) {
    const std::vector<std::string> ids = Expanded(request.ids);
    const int count = static_cast<int>(ids.size());
    const bool isPortrait = !request.framing.gameView;
    // Portraits are square unless a size is given, so the grid is about square too: 7 of them take
    // 3 columns. Pictures from the game's view get about twice as many columns as rows, so 7 of
    // those take 4.
    const int columns = CeilToInt(std::sqrt(static_cast<float>(count) * (isPortrait ? 1 : 2)));
    // The sheet aims at a width of 1500 pixels: 3 columns give 500 each. A single model stops at
    // 640, and from 7 columns on each keeps 250 and the sheet grows wider.
    const int side = std::clamp(1500 / columns, 250, 640);
    if (isPortrait && request.size.empty()) Screen::Resize(side, side);

    // Read after the resize above, since each picture has the size of the screen.
    const int width = Screen::Width(), height = Screen::Height();
    // The rows are rounded up: 7 pictures in 3 columns need (7 + 2) / 3 = 3. The width takes the
    // smaller number because one picture in the game's view is given 2 columns and would leave the
    // second empty.
    ui::Bitmap sheet{std::min(columns, count) * width, (count + columns - 1) / columns * height};
    // This colour stays visible in the lines between the pictures and in the unused places of the
    // last row.
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, {40, 44, 52, 255});
    preview::Studio studio(application, request.framing);
    for (int i = 0; i < count; ++i) {
        const Screenshot shot = studio.Photograph(ids[i]);
        if (!isPortrait) Report(ids[i], shot.stats);
        // The last row and column of each picture are left out, as a line between them.
        for (int y = 0; y < height - 1; ++y) {
            // Picture 4 of a grid with 3 columns lands in row 1, column 1, both counted from 0.
            const int start = (i / columns * height + y) * sheet.width + i % columns * width;
            std::copy_n(shot.picture.pixels.begin() + y * width, width - 1, sheet.pixels.begin() + start);
        }
    }
    return sheet;
}

void Draw(const Request& request) {
    // `mkdtemp` writes the name it chose over the X's, so the string must be writable and holds
    // the real path afterwards.
    std::string dataFolder = std::filesystem::temp_directory_path() / "vossel-preview-XXXXXX";
    if (!mkdtemp(dataFolder.data())) throw std::runtime_error("Cannot make a temporary folder");
    // Declared before the application and so destroyed after it: the folder goes only once the
    // application has finished with it, also when drawing throws.
    const ScopeExit cleanUp([&] { std::filesystem::remove_all(dataFolder); });

    Application application({.content = {request.content, preview::Studio::Files()},
                             .dataFolder = dataFolder,
                             .registerTypes = app::RegisterGameTypes});
    if (!request.size.empty()) Screen::Resize(request.size[0], request.size[1]);
    SavePng(request.scene.empty() ? DrawGrid(application, request) : DrawScene(application, request), request.output);
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App cli("Draws Vossel's meshes, templates or a scene into a picture.");
    Describe(cli, request);
    CLI11_PARSE(cli, argc, argv);
    // The three numbers are X, Z and the distance, so the vector's y holds a world Z and its z
    // holds the distance. `Studio::Aim` unpacks them in the same way.
    if (!request.view.empty()) request.framing.gameView = Vec3(request.view[0], request.view[1], request.view[2]);
    try {
        Draw(request);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return app::kExitBadInput;
    }
}
