#pragma once

#include "engine/core/enum.h"
#include "events/local/les_code_events_listener_base.h"
#include "events/local/les_do_event_selector.h"

namespace Oxa::inline Events {

/// What a button tells its hub, so that content can give it a sound. Only content raises and hears these.
enum class ButtonCue { Click, Open, Close, Claim };
ENGINE_ENUM(ButtonCue, Click, Open, Close, Claim)

/// Raises events when the button on its object is clicked.
class LES_ButtonUI final : public LESCodeEventsListenerBase {
private:
    void OnInitialize() override;
    void Button_OnClick();

    std::vector<LESDoEventSelector> m_doEvents;
    ENGINE_FIELDS(LES_ButtonUI, m_doEvents)
};

}  // namespace Oxa::inline Events
