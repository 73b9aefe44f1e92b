#include "model/model_app.h"

#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "events/types.h"
#include "model/economy/currencies_info_so.h"
#include "model/economy/gameplay_resources_info_so.h"
#include "model/economy/numbers_format_so.h"
#include "model/types.h"
#include "toolkit/services_storage.h"
#include "toolkit/types.h"

#include <fstream>
#include <sstream>

using namespace engine;

namespace Tarvenhold {
namespace {

/// The rest of the game's content needs the editions' types, so this takes only what the model's own refers to.
void AddSharedContent(std::map<std::string, std::string>& files) {
    const std::filesystem::path root = test::ContentFolder();
    const auto add = [&](const std::filesystem::path& path) {
        std::ostringstream text;
        text << std::ifstream(root / path).rdbuf();
        files[path] = text.str();
    };
    for (const char* path : {"project.yaml", "physics.yaml"}) add(path);
    for (const char* name : {"CurrenciesInfo", "ResourcesInfo", "NumbersFormat", "spread"}) {
        add(fmt::format("shared/{}.yaml", name));
    }
    for (const char* name : {"Body", "Footprint", "Hunter", "Leg", "Skin", "Tentacle", "meshes"}) {
        add(fmt::format("shared/creature/{}.yaml", name));
    }
}

test::TestApp::Setup WithModel(test::TestApp::Setup setup) {
    setup.types.insert(setup.types.begin(), {Oxa::RegisterToolkitTypes, Oxa::RegisterEventsTypes, RegisterModelTypes});
    AddSharedContent(setup.files);
    setup.files["Stick.yaml"] = "components: [Canvas, Joystick]";
    return setup;
}

}  // namespace

ModelApp::ModelApp(Setup setup) : TestApp(WithModel(std::move(setup))) {
    using Oxa::ServicesStorage;
    ServicesStorage::Register<SaveLoadManager>(saves);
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

void ModelApp::Steer(Vec2 direction) {
    const Vec2 middle{270, 480};
    InputFeed::PointerUp(0, middle);
    if (direction != Vec2(0)) {
        InputFeed::PointerDown(0, middle);
        InputFeed::PointerMove(0, middle + direction * 100.0F);
    }
    RunFrames();
}

}  // namespace Tarvenhold
