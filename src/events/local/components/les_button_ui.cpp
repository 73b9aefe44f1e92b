/*
 * Hashes the configured events once at initialization, then raises them on the current hub at each
 * click of the object's button.
 */
#include "events/local/components/les_button_ui.h"

#include "engine/ui/button.h"

using namespace engine;

namespace Oxa::inline Events {

void LES_ButtonUI::OnInitialize() {
    if (auto* button = GetComponent<ui::Button>()) button->clicked.Add(this, &LES_ButtonUI::Button_OnClick);
    HashEventCodes(m_doEvents);
}

void LES_ButtonUI::Button_OnClick() {
    DoEventsByHashCode(m_doEvents, CurrEventService());
}

}  // namespace Oxa::inline Events
