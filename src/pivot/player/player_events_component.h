#pragma once

#include "events/local/les_listener_base.h"

namespace Tarvenhold::Pivot {

class PlayerCtrl;

struct PEventsContainer final : Oxa::LESContainerBase {
    /// Flags. Content writes one, or a list.
    enum class Actions { None = 0, GodOn = 1, GodOff = 2, InputOn = 4, InputOff = 8 };
    ENGINE_NESTED_ENUM(Actions, None, GodOn, GodOff, InputOn, InputOff)

    Actions actions = Actions::None;
    ENGINE_FIELDS(PEventsContainer, actions)
};

/// Whether every flag of `a2` is set in `a1`.
bool Has(PEventsContainer::Actions a1, PEventsContainer::Actions a2);
void ReadValue(PEventsContainer::Actions& actions, const engine::Data& data, engine::Reader& reader);

/// Makes the player invulnerable, or takes the joystick away, on an event; and back.
class PlayerEventsComponent final : public Oxa::LESListenerBase<PEventsContainer> {
private:
    void OnInitialize() override;
    void OnLocalEventRecieved(PEventsContainer& container) override;

    engine::Handle<PlayerCtrl> player;
};

}  // namespace Tarvenhold::Pivot
