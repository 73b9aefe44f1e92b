/*
 * Keeps the one shared picture size.
 */
#include "engine/input/screen.h"

#include "engine/core/statics.h"

namespace engine {
namespace {

struct ScreenSize {
    int width = 540;
    int height = 960;
};

}  // namespace

int Screen::Width() {
    return Static<ScreenSize>().width;
}

int Screen::Height() {
    return Static<ScreenSize>().height;
}

Vec2 Screen::Size() {
    return Vec2(Width(), Height());
}

void Screen::Resize(int width, int height) {
    // At least one pixel each way, so that dividing by the size or by a scale made from it stays
    // finite.
    Static<ScreenSize>() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace engine
