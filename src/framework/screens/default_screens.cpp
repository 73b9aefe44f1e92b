/*
 * Animates the stock screens with tweens. The intro and end screens set their starting scale or
 * colour and then grow or fade from it, while the loading screen turns its spinner frame by frame.
 * An end screen finishes through `OnDeactivate`, after its closing animation.
 */
#include "framework/screens/default_screens.h"

#include "engine/core/statics.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"

namespace CorvelFramework {

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.5F;

// Held as a static rather than in the screen, so another screen object still knows that the first
// load is over.
struct LoadHistory {
    bool isFirstLoad = true;
};

}  // namespace

void DefaultIntroScreen::OnCreate() {
    _logo->SetColor(kClear);
    _logoPart->SetLocalScale(Vec3(0));
}

void DefaultIntroScreen::Activate(const Dravik::Pack&) {
    Tweens::ColorTo(*_logo, kWhite, kPopSeconds).SetEase(Ease::Linear);
    Tweens::ScaleTo(*_logoPart, Vec3(1), kPopSeconds).SetEase(Ease::OutElastic);
}

void DefaultLoadingScreen::Update() {
    constexpr float kDegreesPerSecond = -100;
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.1 s
    // turns it by -10 degrees.
    if (isSpinning)
        _spinner->SetLocalRotation(_spinner->LocalRotation() * Euler(0, 0, kDegreesPerSecond * Time::Delta()));
}

void DefaultLoadingScreenVossel::Activate(const Dravik::Pack& data) {
    DefaultLoadingScreen::Activate(data);
    const bool isFirstLoad = std::exchange(Static<LoadHistory>().isFirstLoad, false);
    if (image) image->SetSprite(isFirstLoad ? firstLoadSprite : defaultSprite);
}

void DefaultEndScreen::Activate(const Dravik::Pack&) {
    _title->SetLocalScale(Vec3(0));
    Tweens::ScaleTo(*_title, Vec3(1), kPopSeconds).SetEase(Ease::OutBack);

    // The button goes on only once it has grown, but a tap on it while it grows is kept for then: it can be seen.
    Node& button = _continueBtn->GetNode();
    button.SetLocalScale(Vec3(0));
    // Reset here because the same screen can be activated again.
    grown = false;
    tapped = false;
    _continueBtn->clicked.Add(this, &DefaultEndScreen::OnContinue);
    const auto onGrown = [this] {
        grown = true;
        if (tapped) Deactivate();
    };
    // The button starts to act after 0.25 + 0.5 = 0.75 s.
    Tweens::ScaleTo(button, Vec3(1), kPopSeconds).SetDelay(0.25F).OnComplete({this, onGrown});
}

void DefaultEndScreen::OnContinue() {
    if (grown) return Deactivate();
    tapped = true;
}

void DefaultEndScreen::Deactivate() {
    // Removes the listener first, so a tap during the closing animation cannot start a second one.
    _continueBtn->clicked.Clear();
    Tweens::Sequence()
        .Append(Tweens::ScaleTo(_continueBtn->GetNode(), Vec3(0), kPopSeconds).SetEase(Ease::InBack))
        .Append(Tweens::ShakeScale(*_title, 1, {}))
        .OnComplete({this, &AGameScreen::OnDeactivate});
}

}  // namespace CorvelFramework
