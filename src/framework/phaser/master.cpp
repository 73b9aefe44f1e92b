#include "framework/phaser/master.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "framework/data/objects_factory.h"
#include "framework/phaser/phaser_obj.h"

namespace CorvelFramework {

using namespace engine;

void Master::OnLoaded() const {
    // Without it the game would stay on a blank first scene; better to name what is missing before it starts.
    const Node* phaser = Content::Find<Node>(kPhaserTemplate);
    if (!phaser || !phaser->GetComponent<PhaserObj>()) {
        throw std::runtime_error(fmt::format(
            "there is no template \"{}\" with a PhaserObj, which Master starts the game with", kPhaserTemplate));
    }
}

void Master::OnCreate() {
    App::SetTargetFrameRate(60);
    GetNode().KeepAcrossScenes();
}

void Master::Start() {
    const Handle phaser = ObjectsFactory::Instance().GetGoFromResources(kPhaserTemplate, true);
    phaser->SetParent(&GetNode());
    phaser->SetLocalPosition({});
    Handle(phaser->GetComponent<PhaserObj>())->Init(_gameData.Get());
}

void Master::OnApplicationQuit() {
    Log::Info("Quit app");
}

}  // namespace CorvelFramework
