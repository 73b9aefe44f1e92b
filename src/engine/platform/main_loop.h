#pragma once

namespace engine {

class Application;

/// Opens the window and runs frames until it is closed, the game asks to quit, or SIGINT, SIGTERM or SIGHUP arrives.
/// The window stays until the application ends. Throws `DisplayError`.
void RunInWindow(Application& application);

}  // namespace engine
