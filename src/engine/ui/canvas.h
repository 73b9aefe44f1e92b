#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

struct Room;

enum class CanvasSpace { Screen, World };
ENGINE_ENUM(CanvasSpace, Screen, World)

/// Shows the widgets below it. While disabled it neither draws nor takes input, though its nodes stay active.
/// On the screen, the outermost canvas covers the window and is at least 540 by 960 units. In the world it is seen
/// through the main camera, over the scene and under every screen canvas, and takes no input.
class Canvas final : public Widget {
public:
    static constexpr Vec2 kReferenceSize{540, 960};

    /// The scale of every screen canvas.
    static float PixelsPerUnit();

    /// Only the outermost canvas's space counts.
    CanvasSpace Space() const { return space; }
    void SetSpace(CanvasSpace value) { space = value; }
    /// Higher orders draw later and take input first.
    int SortingOrder() const { return order; }
    void SetSortingOrder(int value) { order = value; }
    /// Whether a nested canvas sorts by its own order, or at its place in the outer one.
    bool OwnSorting() const { return ownSorting; }
    void SetOwnSorting(bool value) { ownSorting = value; }

    bool IsRoot() const;
    /// What it offers as the outermost canvas; `rect` is its node's, if any.
    Room RootRoom(const Rect* rect) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ListIn(Widgets& widgets) override { widgets.canvas = this; }

    CanvasSpace space = CanvasSpace::Screen;
    int order = 0;
    bool ownSorting = false;
    float unitsPerMeter = 100;  ///< In the world, rectangles are in units while nodes keep to metres.
    ENGINE_FIELDS(Canvas, space, order, ownSorting, unitsPerMeter)
};

}  // namespace engine::ui
