#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/touch_router.h"

namespace engine::gl {
struct DrawStats;
}

namespace engine::ui {

/// The system behind the canvases: each frame it routes the fingers and lays the screen out, and it draws on request.
class Interface final : public Tracked {
public:
    static Interface& Shared();
    Interface();

    /// Raised while drawing, to add shapes over all widgets, in screen pixels.
    Event<DrawList&> drawingOverlays;

    /// Draws the world canvases, if there is a camera, then the screen canvases, then the overlays.
    void Draw(const std::optional<Mat4>& worldToClip, gl::DrawStats& stats);

    /// The enabled canvases, in the order in which they were enabled.
    std::span<Canvas* const> Canvases() const { return canvases; }
    void Add(Canvas& canvas) { canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

private:
    void LayOut();

    std::vector<Canvas*> canvases;
    TouchRouter router;
    WidgetList widgets;
    DrawList list;
};

}  // namespace engine::ui
