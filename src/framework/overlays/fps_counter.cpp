/*
 * Samples the frame rate every frame into a ring buffer and periodically writes its average,
 * highest and lowest to labels. Both parts run on unscaled time.
 */
#include "framework/overlays/fps_counter.h"

#include <numeric>

#include <fmt/format.h>

#include "engine/scene/time.h"

namespace CorvelFramework {

using namespace engine;

namespace {

int CurrentRate() {
    return Time::UnscaledDelta() > 0 ? ToInt(1 / Time::UnscaledDelta()) : 0;
}

}  // namespace

void FpsCounter::OnCreate() {
    // At least one slot, so that neither the modulo nor the average divides by zero.
    _fpsBuffer.assign(std::max(1, _frameRange), CurrentRate());
}

void FpsCounter::Update() {
    _fpsBuffer[_fpsBufferIndex] = CurrentRate();
    _fpsBufferIndex = (_fpsBufferIndex + 1) % _fpsBuffer.size();
}

int FpsCounter::AverageFPS() const {
    return static_cast<int>(std::accumulate(_fpsBuffer.begin(), _fpsBuffer.end(), std::int64_t{0}) /
                            std::ssize(_fpsBuffer));
}

void FPSDisplay::OnCreate() {
    // Highest threshold first, because `Show` takes the first entry that the rate reaches: with
    // 50, 30 and 0, a rate of 45 gets the colour of 30.
    std::ranges::stable_sort(_fpsColors, std::greater(), &FPSColor::MinFPS);
    counter = GetComponent<FpsCounter>();
    _uiTimer = _uiUpdateInterval;
}

void FPSDisplay::Update() {
    _uiTimer -= Time::UnscaledDelta();
    if (_uiTimer > 0) return;
    _uiTimer = _uiUpdateInterval;
    Show(*_averageLabel, counter->AverageFPS());
    Show(*_highestLabel, counter->HighestFPS());
    Show(*_lowestLabel, counter->LowestFPS());
}

void FPSDisplay::Show(ui::Text& label, int fps) const {
    // Only the text is clamped: 144 reads "99", but its colour is chosen by 144.
    label.SetText(fmt::format("{:02}", Clamp(fps, 0, 99)));
    const auto fitting = std::ranges::find_if(_fpsColors, [&](const FPSColor& entry) { return entry.MinFPS <= fps; });
    if (fitting != _fpsColors.end()) label.SetColor(fitting->Color);
}

}  // namespace CorvelFramework
