/*
 * Lines up the active children that have a Rect along one axis, from the left or from the top. Sum
 * measures them first; Arrange then shares out the spare length and gives each its slot, so both
 * must measure with the same room.
 */
#include "engine/ui/layout.h"

#include "engine/scene/node.h"
#include "engine/ui/geometry.h"
#include "engine/ui/rect.h"

namespace engine::ui {
namespace {

void ForEachMember(Node& parent, auto visit) {
    for (Node* child : parent.Children()) {
        Rect* rect = child->IsActive() ? child->GetComponent<Rect>() : nullptr;
        if (rect && !rect->IgnoresLayout()) visit(*rect);
    }
}

}  // namespace

void Layout::Rebuild() {
    // Called directly because Place skips a disabled layout; SettleTree then places the children
    // in their slots.
    Arrange(Settle(GetNode()).area);
    SettleTree(GetNode());
}

Vec2 Layout::PreferredSize(float width) const {
    const Vec2 rim(padding.x + padding.z, padding.y + padding.w);
    return Sum({width - rim.x, 0}).size + rim;
}

Layout::Totals Layout::Sum(Vec2 inner) const {
    inner[axis] = 0;
    Totals totals;
    float gap = 0;
    ForEachMember(GetNode(), [&](const Rect& rect) {
        const Vec2 size = rect.Measure(inner);
        // The gap is zero before the first member and `spacing` after it: three members of 10 with
        // a spacing of 5 add up to 40.
        totals.size[axis] += size[axis] + std::exchange(gap, spacing);
        totals.size[1 - axis] = std::max(totals.size[1 - axis], size[1 - axis]);
        totals.stretched += rect.Stretches(axis);
    });
    return totals;
}

void Layout::Arrange(const Area& area) const {
    const Area inner = area.Inset(padding);
    const Totals totals = Sum(inner.Size());
    const Vec2 fraction = FractionOf(align);
    const float spare = inner.Size()[axis] - totals.size[axis];
    // Stretching members split the spare length evenly: 60 between two gives 30 each. When the
    // members are already too long, nothing shrinks and they overflow.
    const float share = totals.stretched > 0 ? std::max(spare, 0.0f) / totals.stretched : 0;
    const float length = totals.size[axis] + share * totals.stretched;
    // Aligns the whole row: a length of 40 centred in 0 to 100 starts at 30.
    const float start = inner.At(fraction)[axis] - length * fraction[axis];

    Vec2 room = inner.Size();
    room[axis] = 0;
    float used = 0;
    ForEachMember(GetNode(), [&](Rect& rect) {
        Vec2 size = rect.Measure(room);
        if (rect.Stretches(axis)) size[axis] += share;
        Vec2 corner = inner.At(fraction) - size * fraction;
        // y points up, so a column is filled from its top end: with start 30 and length 40, a
        // first member 10 high has its corner at 60.
        corner[axis] = axis == 0 ? start + used : start + length - used - size.y;
        rect.SetSlot({corner, corner + size});
        used += size[axis] + spacing;
    });
}

}  // namespace engine::ui
