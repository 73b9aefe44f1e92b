#pragma once

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace engine::ui {

/// A value from 0 to 1, shown by an image's fill and a handle that runs across its parent. Disable the component to
/// have a bar that only shows.
class Slider final : public Control {
public:
    /// Raised for a change made by code too.
    Event<float> changed;

    float Value() const { return value; }
    void SetValue(float newValue);

private:
    void OnCreate() override { ShowValue(); }
    void OnPress(Vec2 position) override { OnDrag(position); }
    void OnDrag(Vec2 position) override;
    bool KeepsDrag() const override { return true; }
    void ShowValue();

    float value = 0;
    Handle<Image> fill;
    Handle<Rect> handle;
    ENGINE_FIELDS(Slider, value, fill, handle)
};

}  // namespace engine::ui
