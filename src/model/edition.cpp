/*
 * Looks the joystick up afresh on each call and keeps no pointer.
 */
#include "model/edition.h"

#include "engine/ui/joystick.h"
#include "toolkit/services_storage.h"

namespace Tarvenhold {

engine::ui::Joystick* FindJoystick() {
    const IPlayerContext* player = Oxa::ServicesStorage::GetService<IPlayerContext>().Get();
    // Null without a context and also when the context has no joystick; both fall through to the
    // services.
    engine::ui::Joystick* own = player ? player->PlayerJoystick() : nullptr;
    return own ? own : Oxa::ServicesStorage::GetService<engine::ui::Joystick>().Get();
}

}  // namespace Tarvenhold
