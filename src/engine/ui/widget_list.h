#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/draw/draw_list.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

/// An active node below enabled canvases, with all that it inherits.
struct ShownWidget {
    Node* node = nullptr;
    Widgets widgets;  ///< Without the graphics and controls that are disabled.
    Area area;        ///< In its own space, which `paint` takes to the screen or the world.
    Paint paint;
    std::optional<Area> clip;  ///< On the screen.
    Control* owner = nullptr;  ///< The nearest control at or above it.
    bool blocksInput = true;   ///< As far as its groups go.
};

/// The interface as it stands, laid out and flattened from back to front. Good until the scene next changes.
class WidgetList {
public:
    void CollectScreen();
    /// What a camera with this view-projection sees of the world canvases.
    void CollectWorld(const Mat4& worldToClip);

    std::span<const ShownWidget> Shown() const { return sorted; }
    /// The widget that stops a finger at a screen position, or null.
    const ShownWidget* HitAt(Vec2 position) const;
    void Draw(DrawList& list) const;

private:
    /// A subtree that is sorted as one.
    struct Layer {
        ShownWidget top;
        Room room;
        int order = 0;
        float depth = 0;
        std::size_t begin = 0;  ///< In `visited`.
        std::size_t end = 0;
    };

    void AddWorldCanvas(Canvas& canvas, const Mat4& worldToClip);
    void Flatten();
    void Visit(ShownWidget shown, const Room& room);
    void VisitChild(Node& child, const ShownWidget& parent, const Room& parentRoom);

    bool onScreen = true;  ///< Nothing is clipped in the world.
    std::vector<Layer> layers;
    std::vector<ShownWidget> visited;
    std::vector<ShownWidget> sorted;
};

}  // namespace engine::ui
