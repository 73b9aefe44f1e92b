/*
 * Ends a level by button: `InitModule` ties each button to its result, and `EndGame` passes that
 * on with a pack that is present but empty.
 */
#include "framework/demo/scene_ctrl.h"

namespace DemoGame {

using namespace engine;
using namespace CorvelFramework;

void SceneCtrl::InitModule(int levelIndex, std::shared_ptr<ABasePhaseData>, std::shared_ptr<UserCustomData>) {
    // Players count levels from one; the index counts from nought.
    _mess_field->SetText("Level " + std::to_string(levelIndex + 1));
    _win_btn->clicked.Add(this, [this] { EndGame(EndModuleType::Win, Dravik::Pack::Of()); });
    _lose_btn->clicked.Add(this, [this] { EndGame(EndModuleType::Lose, Dravik::Pack::Of()); });
    OnReady();
}

void SceneCtrl::EndGame(EndModuleType type, Dravik::Pack data) {
    // Both buttons are cleared before the module ends, so that a later press cannot end it again.
    _win_btn->clicked.Clear();
    _lose_btn->clicked.Clear();
    EndModule(type, std::move(data));
}

}  // namespace DemoGame
