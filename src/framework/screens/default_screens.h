#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "framework/screens/phase_screen.h"

namespace CorvelFramework {

/// The logo fades in while a piece of it springs up.
class DefaultIntroScreen final : public APhaseScreen {
public:
    void Activate(const Dravik::Pack& data) override;
    void OnDeactivate() override {}

private:
    void OnCreate() override;

    engine::Handle<engine::ui::Image> _logo;
    engine::Handle<engine::Node> _logoPart;
    ENGINE_FIELDS(DefaultIntroScreen, _logo, _logoPart)
};

/// Turns a spinner while it is shown.
class DefaultLoadingScreen : public APhaseScreen {
public:
    void Activate(const Dravik::Pack&) override { isSpinning = true; }
    void OnDeactivate() override { isSpinning = false; }

private:
    void Update() override;

    bool isSpinning = false;
    engine::Handle<engine::Node> _spinner;
    ENGINE_FIELDS(DefaultLoadingScreen, _spinner)
};

/// The same with one picture for the run's first load, and another for all later ones.
class DefaultLoadingScreenVossel final : public DefaultLoadingScreen {
public:
    void Activate(const Dravik::Pack& data) override;

private:
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Sprite> firstLoadSprite;
    engine::Handle<engine::ui::Sprite> defaultSprite;
    ENGINE_FIELDS(DefaultLoadingScreenVossel, image, firstLoadSprite, defaultSprite)
};

/// A title, and a button that acts once it has grown to its size, also on a tap made while it grew.
class DefaultEndScreen : public AGameScreen {
public:
    void Activate(const Dravik::Pack& data) override;

private:
    void OnContinue();
    void Deactivate();

    engine::Handle<engine::Node> _title;
    engine::Handle<engine::ui::Button> _continueBtn;
    ENGINE_FIELDS(DefaultEndScreen, _title, _continueBtn)

    bool grown = false;
    /// The button was tapped before it had grown.
    bool tapped = false;
};

class DefaultLoseScreen final : public DefaultEndScreen {};
class DefaultWinScreen final : public DefaultEndScreen {};

}  // namespace CorvelFramework
