// A fuzz target for the content: one of the game's files, changed, is loaded with all the others, and what it
// holds runs for a few frames. An input is "# PATH" on its first line, then the file's text; an input without that
// line is a file of its own.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/types.h"
#include "engine/content/content.h"
#include "engine/content/data.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "fuzz/corpus.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr int kFrames = 3;

const fs::path& ContentFolder() {
    static const fs::path folder = fs::path(VOSSEL_ROOT) / "content";
    return folder;
}

fs::path& DataFolder() {
    static fs::path folder;
    return folder;
}

struct Input {
    std::string file = "fuzz.yaml";
    std::string text;
};

Input Read(std::string_view bytes) {
    const std::size_t end = bytes.find('\n');
    if (!bytes.starts_with("# ") || end == bytes.npos) return {.text = std::string(bytes)};
    const std::string file(bytes.substr(2, end - 2));
    // Only a file of the content folder.
    if (!file.ends_with(".yaml") || file.starts_with('/') || file.find("..") != file.npos)
        return {.text = std::string(bytes)};
    return {file, std::string(bytes.substr(end + 1))};
}

/// The names after "scene:" in the text, whether or not it parses.
std::vector<std::string> ScenesNamedIn(std::string_view text) {
    std::vector<std::string> names;
    for (std::size_t at = text.find("scene:"); at != text.npos; at = text.find("scene:", at + 1)) {
        std::size_t first = at + 6;
        while (first < text.size() && text[first] == ' ') ++first;
        std::size_t last = first;
        while (last < text.size() && (std::isalnum(static_cast<unsigned char>(text[last])) || text[last] == '_'))
            ++last;
        if (last > first) names.emplace_back(text.substr(first, last - first));
    }
    return names;
}

void RunFrames(Application& application) {
    for (int i = 0; i < kFrames; ++i) application.RunFrame(1.0F / 60);
}

}  // namespace

/// Fills the corpus folder, the last argument, with the game's own content files.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    char folder[] = "/tmp/content-fuzzer-XXXXXX";
    DataFolder() = mkdtemp(folder);
    std::atexit([] { fs::remove_all(DataFolder()); });
    const std::optional<fs::path> corpus = fuzz::CorpusFolder(*argc, *argv);
    if (!corpus) return 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ContentFolder())) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string file = entry.path().lexically_relative(ContentFolder()).generic_string();
        std::string name = file;
        std::ranges::replace(name, '/', '_');
        std::ifstream text(entry.path(), std::ios::binary);
        std::ofstream(*corpus / name, std::ios::binary) << "# " << file << '\n' << text.rdbuf();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Input input = Read({reinterpret_cast<const char*>(data), size});
    // The game's log would drown what the sanitizers say.
    Log::SetPrinting(false);
    // Each input starts from no saves, so that a failure can be replayed alone.
    fs::remove_all(DataFolder());
    fs::create_directories(DataFolder());
    std::unique_ptr<Application> application;
    try {
        application = std::make_unique<Application>(Application::Settings{
            .content = {ContentFolder(), {{input.file, input.text}}},
            .dataFolder = DataFolder(),
            .registerTypes = app::RegisterGameTypes,
        });
    } catch (const ContentError&) {
        return 0;
    }
    Log::SetPrinting(false);
    for (const std::string& scene : ScenesNamedIn(input.text)) {
        if (!Content::FindScene(scene)) continue;
        Scenes::Load(scene);
        RunFrames(*application);
    }
    // What the file defines besides its scenes, in the scene that is loaded.
    const std::string prefix = input.file.substr(0, input.file.size() - 5);
    for (const std::string& id : Content::Ids(prefix)) {
        if (const Node* original = Content::Find<Node>(id)) Instantiate(*original);
    }
    RunFrames(*application);
    return 0;
}
