#pragma once

#include "engine/ui/align.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// Lines up the active children that have a Rect, in sibling order. Children stretched along the line share its spare
/// room. While the layout is disabled they stay where it last put them.
class Layout : public Widget {
public:
    /// Arranges the children now, enabled or not.
    void Rebuild();

    /// The size that holds the children; `width` is 0 when it is free.
    Vec2 PreferredSize(float width) const;
    /// Hands each child its slot of this area.
    void Arrange(const Area& area) const;

protected:
    explicit Layout(int axis) : axis(axis) {}

private:
    struct Totals {
        Vec2 size{};
        int stretched = 0;
    };

    void ListIn(Widgets& widgets) override { widgets.layout = this; }
    Totals Sum(Vec2 inner) const;

    float spacing = 0;
    Vec4 padding{};  ///< Left, top, right, bottom.
    Align align = Align::Center;
    ENGINE_FIELDS(Layout, spacing, padding, align)

    int axis;
};

/// A row, from left to right.
class HorizontalLayout final : public Layout {
public:
    HorizontalLayout() : Layout(0) {}
};

/// A column, from the top down.
class VerticalLayout final : public Layout {
public:
    VerticalLayout() : Layout(1) {}
};

}  // namespace engine::ui
