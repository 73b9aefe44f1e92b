/*
 * Animates one floating label from its placement to its return to the pool. Play sets text, size,
 * start position and duration, and applies the first state at once; afterwards the update callback
 * picked by updateType advances the normalized time t in Tick. Tick derives position, scale and
 * color from curves, and may then turn the label to the camera and push it back into view.
 */
#include "toolkit/floating_text/floating_text_component.h"

#include <algorithm>
#include <cmath>

#include "engine/input/screen.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "toolkit/utils/transform_ex.h"

namespace Oxa::inline FloatingText {

using namespace engine;

namespace {

constexpr float kShortestLifetime = 0.01F;

Color ToEightBits(Color color) {
    // Clamps, then rounds to the nearest of 256 levels: 0.5 becomes 128/255, about 0.502.
    const auto level = [](float channel) { return std::round(Clamp01(channel) * 255) / 255; };
    return {level(color.r), level(color.g), level(color.b), level(color.a)};
}

}  // namespace

float FloatingTextComponent::Lifetime::GetLifetime() const {
    // The lower bound keeps Tick from dividing by zero when both limits are 0.
    return std::max(kShortestLifetime, Random().Range(min, max));
}

void FloatingTextComponent::Play(Handle<Camera> mainCamera, std::string_view text, Handle<Node> followed,
                                 float scaleMult) {
    target = followed;
    mainCam = mainCamera;
    animDuration = lifetime.GetLifetime();
    t = 0;

    Resize(scaleMult);
    startPos = GetNode().Position() + RandomOffset();
    GetNode().SetPosition(startPos);
    // The first Resize had to come before RandomOffset, which uses startScale. The offset then
    // changed the distance to the camera, on which the screen scale depends, so that scale is
    // worked out again.
    if (scaleType == ScaleType::Screen) Resize(scaleMult);
    Turn();
    if (!text.empty()) isUIText ? uiText->SetText(text) : worldText->SetText(text);
    if (target) targetOffset = startPos - target->Position();
    // A step of zero applies the curves at their start without waiting for the next update.
    Tick(0);
}

void FloatingTextComponent::Resize(float scaleMod) {
    const float worldScale = scaleMod > 0 ? scaleMod : 1;
    const float scale = scaleType == ScaleType::World ? worldScale : ScreenScale();
    TransformEx::SetWorldScale(GetNode(), prefabLocalScale * scale);
    // Read back as a local scale, because the scale animation in Tick sets the local one.
    startScale = GetNode().LocalScale();
}

float FloatingTextComponent::ScreenScale() const {
    if (!mainCam) return 1;
    const float distance = Distance(mainCam->GetNode().Position(), GetNode().Position());
    // The height in view at this distance: 10 units away with a 90 degree field of view, it is 20.
    // Growing with distance, it offsets the shrinking by perspective.
    const float viewHeight = distance * 2 * std::tan(mainCam->FieldOfView() * 0.5F * kDegreesToRadians);
    return scaleFactor * viewHeight / Screen::Size().x;
}

Vec3 FloatingTextComponent::RandomOffset() const {
    if (spawnOffsetMethod == SpawnOffsetMethod::None) return Vec3(0);
    Vec3 offset;
    for (int axis = 0; axis < 3; ++axis) offset[axis] = Random().Range(minOffset[axis], maxOffset[axis]);
    // Offsets are in units of the label's scale, so 0.5 at a scale of 2 moves it by 1.
    return offset * startScale.y;
}

void FloatingTextComponent::Turn() {
    if (viewType == ViewType::CertainRotation) {
        GetNode().SetRotation(Euler(initialRotate));
    } else if (mainCam) {
        GetNode().SetRotation(mainCam->GetNode().Rotation());
    }
}

void FloatingTextComponent::Update() {
    if (updateType == UpdateType::Update) Tick(Time::Delta());
}

void FloatingTextComponent::LateUpdate() {
    if (updateType == UpdateType::LateUpdate) Tick(Time::Delta());
}

void FloatingTextComponent::FixedUpdate() {
    if (updateType == UpdateType::FixedUpdate) Tick(Time::Delta());
}

void FloatingTextComponent::Tick(float deltaTime) {
    t += deltaTime / animDuration;
    if (t >= 1) return ReturnToPool();

    const float curveTime = useSpeedOverTime01 ? speedOverTime01Curve.Evaluate(t) : t;
    if (animatePosition) {
        // The position is rebuilt from its base on each tick, so an earlier shift by KeepInView
        // does not add up.
        const Vec3 base = target ? target->Position() + targetOffset : startPos;
        const Vec3 up = posOverTimeUseCameraUp && mainCam ? mainCam->GetNode().Up() : kUp;
        GetNode().SetPosition(base + up * (startScale.y * yPosOverTimeCurve.Evaluate(curveTime)));
    }
    if (animateScale) GetNode().SetLocalScale(startScale * scaleMultOverTimeCurve.Evaluate(curveTime));
    if (animateColor) {
        const Color color = ToEightBits(colorOverTime.Evaluate(curveTime));
        isUIText ? uiText->SetColor(color) : worldText->SetColor(color);
    }
    // Other view types keep the rotation that Play gave them.
    if (viewType == ViewType::LookAtCamera) Turn();
    if (keepInView) KeepInView();
}

void FloatingTextComponent::KeepInView() {
    if (!mainCam || isUIText || !worldText) return;
    const Bounds box = worldText->WorldBounds();
    Vec2 low(1), high(0);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the counter pick the signs: corner 5 gives (1, -1, 1).
        const Vec3 offset((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vec3 seen = mainCam->WorldToViewportPoint(box.center + box.extents * offset);
        low = {std::min(low.x, seen.x), std::min(low.y, seen.y)};
        high = {std::max(high.x, seen.x), std::max(high.y, seen.y)};
    }
    // Into the view along each axis, or centred on it when it is wider than the view.
    const auto shift = [&](float from, float to) {
        if (to - from > 1 - 2 * viewMargin) return 0.5F - (from + to) * 0.5F;
        // With a margin of 0.1, a span from 0.8 to 1 gives 0 - 0.1, a move back by a tenth of the
        // view.
        return std::max(0.0F, viewMargin - from) - std::max(0.0F, to - (1 - viewMargin));
    };
    const Vec2 move(shift(low.x, high.x), shift(low.y, high.y));
    if (move == Vec2(0)) return;
    const Node& eye = mainCam->GetNode();
    // Depth is measured along the view direction, not straight to the label, because that is what
    // sets the size of the visible plane.
    const float depth = Dot(GetNode().Position() - eye.Position(), eye.Forward());
    if (depth <= 0) return;
    const float viewHeight = 2 * depth * std::tan(mainCam->FieldOfView() * 0.5F * kDegreesToRadians);
    const Vec2 screen = Screen::Size();
    const float viewWidth = screen.y > 0 ? viewHeight * screen.x / screen.y : viewHeight;
    // The move is a fraction of the view, so multiplying by the view's size at this depth gives
    // world units: 0.1 of a width of 20 is 2.
    GetNode().SetPosition(GetNode().Position() + eye.Right() * (move.x * viewWidth) + eye.Up() * (move.y * viewHeight));
}

}  // namespace Oxa::inline FloatingText
