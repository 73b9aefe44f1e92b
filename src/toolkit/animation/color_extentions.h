#pragma once

#include "engine/scene/component.h"
#include "toolkit/animation/animation_interfaces.h"

namespace engine {
class SpriteRenderer;
class WorldText;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Oxa::inline Animation {

/// Colours the image beside it along a gradient.
class CoroutineImageAnimationExtention final : public engine::Component, public ICoAnimationExtention {
public:
    void Init() override;
    void SetTime(float t) override;
    void ResetState() override;

private:
    engine::Handle<engine::ui::Image> image;
    engine::Color startColor;

    engine::Gradient gradient;
    ENGINE_FIELDS(CoroutineImageAnimationExtention, gradient)
};

/// Colours the sprite beside it along a gradient.
class CoroutineSpriteAnimationExtention final : public engine::Component, public ICoAnimationExtention {
public:
    void Init() override;
    void SetTime(float t) override;
    void ResetState() override { SetTime(0); }

private:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;

    engine::Gradient gradient;
    ENGINE_FIELDS(CoroutineSpriteAnimationExtention, gradient)
};

/// Colours or fades the label beside it along a gradient: the interface's label, or else the world's.
class CoroutineTextUIAnimationExtention final : public engine::Component, public ICoAnimationExtention {
public:
    void Init() override;
    void SetTime(float t) override { Apply(gradient.Evaluate(t)); }
    void ResetState() override { Apply(startColor); }

private:
    engine::Color CurrentColor() const;
    void Apply(engine::Color color);

    engine::Handle<engine::ui::Text> textLabelUI;
    engine::Handle<engine::WorldText> textLabel;
    engine::Color startColor;

    bool useOnlyAlpha = false;
    engine::Gradient gradient;
    ENGINE_FIELDS(CoroutineTextUIAnimationExtention, useOnlyAlpha, gradient)
};

}  // namespace Oxa::inline Animation
