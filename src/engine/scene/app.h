#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/event.h"

/// What game code may know of the running application.
namespace engine::App {

std::string_view Version();
const std::filesystem::path& DataFolder();
bool IsDebugConsoleEnabled();
bool IsOnline();
bool HasFocus();
/// True from the quit notice on.
bool IsQuitting();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// Ends the run after this frame.
void RequestQuit();
bool IsQuitRequested();

/// Raised after the components' own callbacks, for listeners that are not components.
Event<bool>& FocusChanged();
Event<bool>& PauseChanged();
Event<>& Quitting();

/// For the platform layer. Focus and pause are notified at the start of the next frame.
void SetFocus(bool focused);
void SetPaused(bool paused);
void SetOnline(bool online);

}  // namespace engine::App
