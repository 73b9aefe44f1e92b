#pragma once

namespace Vinteral {

/// Acts on this frame's keys. Digits set the time scale; Control with plus or minus changes the level; with Shift,
/// plus gives money, and with Alt too, experience. A command whose target is not in the scene does nothing.
void HandleDebugKeys(float experience, float softCurrency);

}  // namespace Vinteral
