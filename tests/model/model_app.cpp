/*
 * Prepares the app that the model tests run on: a private copy of the shared content, the model's
 * types, a loaded save manager and the info assets as services. WithModel completes the setup
 * before the base class starts the engine; the constructor can then load assets and register them.
 */
#include "model/model_app.h"

#include "engine/storage/files.h"
#include "events/types.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/gameplay_resources_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/saved_keys.h"
#include "model/types.h"
#include "toolkit/services_storage.h"
#include "toolkit/types.h"

using namespace engine;

namespace Tarvenhold {
namespace {

/// A copy of the model's own content and what it refers to: the rest needs the editions' types.
class SharedContent : public test::TemporaryFolder {
public:
    SharedContent() {
        namespace fs = std::filesystem;
        for (const fs::path path :
             {"physics.yaml", "ui/icons", "ui/sprites", "shared/creature", "shared/CurrenciesInfo.yaml",
              "shared/ResourcesInfo.yaml", "shared/NumbersFormat.yaml", "shared/spread.yaml", "sounds/step.wav"}) {
            // copy does not create the folders above its target. For a folder it takes the files
            // directly inside, not those of nested folders.
            fs::create_directories((Path() / path).parent_path());
            fs::copy(test::ContentFolder() / path, Path() / path);
        }
        // The layers without the editions, whose scenes are not here.
        const std::string project = *Files::Read(test::ContentFolder() / "project.yaml");
        // Keeps the text from `layers:` to the end. Without that word substr throws, so a changed
        // project file shows up at once.
        Files::Write(Path() / "project.yaml", project.substr(project.find("layers:")));
    }
};

test::TestApp::Setup WithModel(test::TestApp::Setup setup) {
    // Copied once, on first use, and shared by every app of the test run.
    static const SharedContent content;
    // Put in front, so the model's types are registered before those that a test adds.
    setup.types.insert(setup.types.begin(), {Oxa::RegisterToolkitTypes, Oxa::RegisterEventTypes, RegisterModelTypes});
    setup.contentFolder = content.Path();
    setup.files["Stick.yaml"] = "components: [Canvas, Joystick]";
    return setup;
}

}  // namespace

ModelApp::ModelApp(Setup setup) : TestApp(WithModel(std::move(setup))) {
    using Oxa::ServicesStorage;
    ServicesStorage::Register<SaveLoadManager>(saves);
    std::vector<SaveLoadManager::KnownKey> keys = ModelSaveKeys();
    // The tests' level saves under a key of its own, which has to be known or its record would be
    // treated as a stray one.
    keys.push_back(SaveLoadManager::Key<LevelSaveData>(TestLevel().SaveKey()));
    saves->WritesKeys(std::move(keys));
    // Comes after the keys, because loading already sorts the records by them.
    saves->Load();
    ServicesStorage::Register<CurrenciesInfoSO>(Content::Find<CurrenciesInfoSO>("shared/CurrenciesInfo")->Init());
    ServicesStorage::Register<GameplayResourcesInfoSO>(
        Content::Find<GameplayResourcesInfoSO>("shared/ResourcesInfo")->Init());
    ServicesStorage::Register<NumbersFormatSO>(Content::Find<NumbersFormatSO>("shared/NumbersFormat"));
}

ui::Joystick& ModelApp::AddJoystick() {
    auto* joystick = Spawn("Stick").GetComponent<ui::Joystick>();
    Oxa::ServicesStorage::Register<ui::Joystick>(joystick);
    RunFrames();
    return *joystick;
}

}  // namespace Tarvenhold
