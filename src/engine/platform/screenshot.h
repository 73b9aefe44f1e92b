#pragma once

#include <filesystem>

#include "engine/render/gl.h"
#include "engine/ui/draw/atlas.h"

namespace engine {

struct Screenshot {
    ui::Bitmap picture;
    gl::DrawStats stats;
};

/// Draws the frame that ran last, at the screen's size, in a run that has no window. It changes nothing in the game.
/// Throws `DisplayError` when the machine cannot draw even off screen.
Screenshot TakeScreenshot();

/// Throws when the file cannot be written.
void SavePng(const ui::Bitmap& picture, const std::filesystem::path& file);

}  // namespace engine
