#include "framework/phaser/master.h"

#include "engine/core/log.h"
#include "framework/data/objects_factory.h"
#include "framework/phaser/phaser_obj.h"

namespace CorvelFramework {

using namespace engine;

void Master::OnCreate() {
    App::SetTargetFrameRate(60);
    GetNode().KeepAcrossScenes();
}

void Master::Start() {
    const Handle phaser = ObjectsFactory::Instance().GetGoFromResources("Phaser", true);
    phaser->SetParent(&GetNode());
    phaser->SetLocalPosition({});
    Handle(phaser->GetComponent<PhaserObj>())->Init(_gameData.Get());
}

void Master::OnApplicationQuit() {
    Log::Info("Quit app");
}

}  // namespace CorvelFramework
