/*
 * Caches the value's hash, then lets a subclass hash what it carries.
 */
#include "events/local/les_event_selector.h"

namespace Oxa::inline Events {

void LESEventSelector::HashEventCode() {
    if (!enumValue) return;
    eventHashCode = LESUtils::GetHashCode(enumValue);
    OnHashEventCode();
}

}  // namespace Oxa::inline Events
