#pragma once

namespace engine {

/// From now on SIGINT, SIGTERM and SIGHUP (its terminal closed) ask the game to quit, as closing its window does,
/// instead of ending the process. A SIGHUP that the process was started ignoring stays ignored.
void CatchInterrupts();
/// Whether one of them came since `CatchInterrupts`.
bool IsInterrupted();

}  // namespace engine
