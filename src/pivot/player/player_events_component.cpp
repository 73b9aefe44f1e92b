/*
 * Switches the player's god mode and the input window by the flags that an event's container
 * carries. The flags are tested one by one, so one event can do several things: GodOn with
 * InputOff, 1 + 8 = 9, turns god mode on and hides the window.
 */
#include "pivot/player/player_events_component.h"

#include "engine/content/flags.h"
#include "events/ui_events.h"
#include "pivot/player/player_ctrl.h"
#include "pivot/screens.h"

using namespace engine;

namespace Tarvenhold::Pivot {

bool Has(PEventsContainer::Actions a1, PEventsContainer::Actions a2) {
    return HasFlags(a1, a2);
}

void ReadValue(PEventsContainer::Actions& actions, const Data& data, Reader& reader) {
    ReadFlags(actions, data, reader);
}

void PlayerEventsComponent::OnInitialize() {
    // Looked up once and used unchecked on god mode events, so a PlayerCtrl has to be found here.
    player = GetNode().GetComponentInParent<PlayerCtrl>();
}

void PlayerEventsComponent::OnLocalEventRecieved(PEventsContainer& container) {
    using enum PEventsContainer::Actions;
    // The "off" flags are tested after the "on" flags, so if both of a pair are set, "off" has the
    // last word.
    if (Has(container.actions, GodOn)) player->IsGodMode = true;
    if (Has(container.actions, GodOff)) player->IsGodMode = false;
    if (Has(container.actions, InputOn)) Oxa::UIEvents::ShowWindow(Screens::PlayerInput);
    if (Has(container.actions, InputOff)) Oxa::UIEvents::HideWindow(Screens::PlayerInput);
}

}  // namespace Tarvenhold::Pivot
