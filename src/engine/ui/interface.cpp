/*
 * Ties the widget system to the frame: fingers are routed in one stage, the screen is laid out in
 * another, and Draw runs when called. World and screen canvases share one widget list and one draw
 * list, used in turn.
 */
#include "engine/ui/interface.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/statics.h"
#include "engine/input/screen.h"
#include "engine/scene/frame.h"
#include "engine/ui/draw/batcher.h"

namespace engine::ui {

Interface& Interface::Shared() {
    return Static<Interface>();
}

Interface::Interface() {
    OnFrame(FrameStage::UiInput).Add(this, [this] { router.Route(); });
    OnFrame(FrameStage::UiLayout).Add(this, &Interface::LayOut);
}

void Interface::LayOut() {
    widgets.CollectScreen();
}

void Interface::Draw(const std::optional<Mat4>& worldToClip, gl::DrawStats& stats) {
    Batcher& batcher = Batcher::Shared();
    // Without a depth test, drawing order alone decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    if (worldToClip) {
        list.Clear();
        widgets.CollectWorld(*worldToClip);
        widgets.Draw(list);
        batcher.Draw(list, *worldToClip, stats);
    }

    // The world's shapes have been handed to the batcher and must not be drawn again with the
    // screen's matrix.
    list.Clear();
    widgets.CollectScreen();
    widgets.Draw(list);
    drawingOverlays.RaiseGuarded(list);
    Mat4 screenToClip = glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y);
    screenToClip[2].z = 0;  // A widget turned out of the screen's plane must not leave the depth range.
    batcher.Draw(list, screenToClip, stats);
}

}  // namespace engine::ui
