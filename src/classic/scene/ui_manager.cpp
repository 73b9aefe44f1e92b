/*
 * Runs the base set-up, then hands the registered joystick to the player context, which must
 * already be built by then.
 */
#include "classic/scene/ui_manager.h"

#include "classic/scene/game_context.h"
#include "engine/ui/joystick.h"
#include "toolkit/services_storage.h"

using namespace engine;
using namespace Oxa;

namespace Tarvenhold::Classic {

void UIManager::OnCreate() {
    UIManagerBase::OnCreate();
    GameContext::Instance().Player().Joystick = ServicesStorage::GetService<ui::Joystick>();
}

}  // namespace Tarvenhold::Classic
