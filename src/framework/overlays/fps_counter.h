/*
 * Pairs a component that collects frame rates with one that polls it at an interval and colours
 * the labels.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace CorvelFramework {

/// The frame rate over the last frames.
class FpsCounter final : public engine::Component {
public:
    int AverageFPS() const;
    int HighestFPS() const { return std::ranges::max(_fpsBuffer); }
    int LowestFPS() const { return std::ranges::min(_fpsBuffer); }

private:
    void OnCreate() override;
    void Update() override;

    // Starts with one element, since `max` and `min` need a non-empty range even before `OnCreate`
    // has sized it.
    std::vector<int> _fpsBuffer{0};
    // The slot that is written next, which holds the oldest sample once the ring has gone round.
    std::size_t _fpsBufferIndex = 0;

    // In frames, read once in `OnCreate`; anything below 1 counts as 1.
    int _frameRange = 60;
    ENGINE_FIELDS(FpsCounter, _frameRange)
};

/// Shows the figures of the counter beside it, each in the colour of its rate.
class FPSDisplay final : public engine::Component {
public:
    struct FPSColor {
        engine::Color Color;
        int MinFPS = 0;
        ENGINE_FIELDS(FPSColor, Color, MinFPS)
    };

private:
    void OnCreate() override;
    void Update() override;
    void Show(engine::ui::Text& label, int fps) const;

    engine::Handle<FpsCounter> counter;
    float _uiTimer = 0;

    engine::Handle<engine::ui::Text> _averageLabel;
    engine::Handle<engine::ui::Text> _highestLabel;
    engine::Handle<engine::ui::Text> _lowestLabel;
    // May be listed in any order, as `OnCreate` sorts it. A rate below every `MinFPS` leaves the
    // label's colour as it was.
    std::vector<FPSColor> _fpsColors;
    float _uiUpdateInterval = 0.5F;
    ENGINE_FIELDS(FPSDisplay, _averageLabel, _highestLabel, _lowestLabel, _fpsColors, _uiUpdateInterval)
};

}  // namespace CorvelFramework
