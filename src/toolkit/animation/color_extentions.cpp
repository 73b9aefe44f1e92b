/*
 * Colours an image, a sprite or a text label from a gradient, at the time the animation passes in.
 * Init finds the component and has to come first, because the other calls use the handle it
 * stores.
 */
#include "toolkit/animation/color_extentions.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Oxa::inline Animation {

using namespace engine;

void CoroutineImageAnimationExtention::Init() {
    image = GetComponent<ui::Image>();
    // Kept here because SetTime overwrites it and ResetState needs it back.
    startColor = image->GetColor();
}

void CoroutineImageAnimationExtention::SetTime(float t) {
    image->SetColor(gradient.Evaluate(t));
}

void CoroutineImageAnimationExtention::ResetState() {
    image->SetColor(startColor);
}

void CoroutineSpriteAnimationExtention::Init() {
    spriteRenderer = GetComponent<SpriteRenderer>();
}

void CoroutineSpriteAnimationExtention::SetTime(float t) {
    spriteRenderer->SetColor(gradient.Evaluate(t));
}

void CoroutineTextUIAnimationExtention::Init() {
    textLabelUI = GetComponent<ui::Text>();
    textLabel = GetComponent<WorldText>();
    startColor = CurrentColor();
}

Color CoroutineTextUIAnimationExtention::CurrentColor() const {
    if (textLabelUI) return textLabelUI->GetColor();
    // With no label of either kind this gives back startColor itself, so Init leaves it unchanged.
    return textLabel ? textLabel->GetColor() : startColor;
}

void CoroutineTextUIAnimationExtention::Apply(Color color) {
    // Takes only the alpha from the gradient and keeps the label's present hue, also on a reset.
    if (useOnlyAlpha) color = CurrentColor().WithAlpha(color.a);
    if (textLabelUI) {
        textLabelUI->SetColor(color);
    } else if (textLabel) {
        textLabel->SetColor(color);
    }
}

}  // namespace Oxa::inline Animation
