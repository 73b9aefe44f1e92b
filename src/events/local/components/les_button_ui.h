#pragma once

#include "events/local/les_code_events_listener_base.h"
#include "events/local/les_do_event_selector.h"

namespace Oxa::inline Events {

/// Raises events when the button on its object is clicked.
class LES_ButtonUI final : public LESCodeEventsListenerBase {
private:
    void OnInitialize() override;
    void Button_OnClick();

    std::vector<LESDoEventSelector> m_doEvents;
    ENGINE_FIELDS(LES_ButtonUI, m_doEvents)
};

}  // namespace Oxa::inline Events
