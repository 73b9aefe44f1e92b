#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace engine::ui {

struct Room;

/// What a rectangle holds on to in its parent: one of nine points, or a line or the whole, which it stretches along.
enum class Anchor {
    // clang-format off
    TopLeft,    Top,    TopRight,    TopWide,
    Left,       Center, Right,       Wide,
    BottomLeft, Bottom, BottomRight, BottomWide,
    LeftTall,   Tall,   RightTall,   Fill,
    // clang-format on
};
ENGINE_ENUM(Anchor, TopLeft, Top, TopRight, TopWide, Left, Center, Right, Wide, BottomLeft, Bottom, BottomRight,
            BottomWide, LeftTall, Tall, RightTall, Fill)

/// The sides of a rectangle that grow to hold its layout or its text.
enum class Fit { None, Width, Height, Both };
ENGINE_ENUM(Fit, None, Width, Height, Both)

/// A node's anchored rectangle. It keeps the node's position at its pivot, so world positions of widgets are true.
/// Code may move the node too: the rectangle then stays where it was put, unless a layout arranges it.
class Rect final : public Widget {
public:
    /// The offset from the anchor; y is up.
    Vec2 Position() const;
    void SetPosition(Vec2 value);
    /// The size as laid out now.
    Vec2 Size() const;
    /// A stretched side ignores this, and a fitted one takes it as its least.
    void SetSize(Vec2 value);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Holds on to this fraction of the parent, from its bottom left corner, in place of the anchor's own point.
    void SetAt(Vec2 fraction);

    bool Clips() const { return clip; }
    bool IgnoresLayout() const { return ignoreLayout; }
    bool Stretches(int axis) const;
    /// The size that it takes in a parent of this size.
    Vec2 Measure(Vec2 parentSize) const;
    /// Its area in its own space when it has this size.
    Area OwnArea(Vec2 ofSize) const { return {-pivot * ofSize, (1.0f - pivot) * ofSize}; }
    /// For the parent's layout: the area to take, in the parent's space.
    void SetSlot(const Area& area) { slot = area; }
    /// Moves the node to its place, and gives its area in its own space.
    Area PlaceIn(const Room& room);

private:
    void OnCreate() override;
    void OnEnable() override;
    void ListIn(Widgets& widgets) override { widgets.rect = this; }
    Area AnchoredIn(const Area& parent) const;

    Anchor anchor = Anchor::Center;
    std::optional<Vec2> at;
    Vec2 position{};
    Vec2 size{};
    Vec4 margin{};  ///< Left, top, right, bottom: kept clear of the parent's edges.
    Fit fit = Fit::None;
    Vec2 pivot{0.5f, 0.5f};  ///< What the node turns and scales about. It has no say in where the rectangle lies.
    bool clip = false;
    bool ignoreLayout = false;
    ENGINE_FIELDS(Rect, anchor, at, position, size, margin, fit, pivot, clip, ignoreLayout)

    std::optional<Area> slot;
    Vec2 written{};  ///< The node's position as last seen, to notice that someone else has moved it.
    Vec2 nudge{};    ///< How far they have moved it.
};

}  // namespace engine::ui
