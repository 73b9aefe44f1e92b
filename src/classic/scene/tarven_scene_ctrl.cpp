/*
 * Asks for the input and game windows when the module starts, then reports that it is ready; at
 * the end it hides the windows and passes on the result.
 */
#include "classic/scene/tarven_scene_ctrl.h"

#include "classic/screens.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

using namespace CorvelFramework;

void TarvenSceneCtrl::InitModule(int, std::shared_ptr<ABasePhaseData>, std::shared_ptr<UserCustomData>) {
    RequestShow(Screens::PlayerInput);
    RequestShow(Screens::GameScreen);
    OnReady();
}

void TarvenSceneCtrl::EndGame(EndModuleType type, Dravik::Pack data) {
    // HideAll names no screen, so windows opened during play, such as the shop, are covered too.
    EventAggregator::Invoke(ScreenEvent<Screens>(UIEvent::HideAll));
    EndModule(type, std::move(data));
}

}  // namespace Tarvenhold::Classic
