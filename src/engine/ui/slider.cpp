/*
 * Turns a drag into a fraction of the track and shows it before listeners hear of it.
 */
#include "engine/ui/slider.h"

#include "engine/scene/node.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace engine::ui {

void Slider::SetValue(float newValue) {
    newValue = Clamp01(newValue);
    if (value == newValue) return;
    value = newValue;
    ShowValue();
    changed(newValue);
}

void Slider::OnDrag(Vec2 position) {
    // The handle moves, so its parent is what the finger is measured against.
    Node& track = handle ? *handle->GetNode().Parent() : GetNode();
    const Area area = Settle(track).area;
    SetValue((ScreenToLocal(track, position).x - area.min.x) / area.Size().x);
}

void Slider::ShowValue() {
    if (fill) fill->SetFillAmount(value);
    // Only the parent's point moves; the anchor stays.
    if (handle) handle->SetAt({value, 0.5f});
}

}  // namespace engine::ui
