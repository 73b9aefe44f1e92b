/*
 * Covers the screen with its own image, or hands the work to a custom cover when one is set. Each
 * path, timed or immediate, ends in `ReportEnd`, so listeners get the event either way.
 */
#include "framework/screens/black_cover.h"

#include "engine/tween/tweens.h"
#include "framework/helpers/dispatched_type.h"

namespace CorvelFramework {

using namespace engine;

void BlackCover::OnCreate() {
    _coverImg = GetComponent<ui::Image>();
    _coverImg->SetEnabled(false);
}

void BlackCover::ReplaceCover(Handle<ICover> cover) {
    _coverImg->SetEnabled(false);
    _customCover = cover;
}

void BlackCover::Show(float timeTransition, int levelIndex, Action onEnd) {
    // `onEnd` runs before the event goes out, so listeners find its work done.
    const Action done(this, [this, onEnd] {
        if (!_customCover) _isOn = true;
        onEnd();
        ReportEnd();
    });
    // Already covered: nothing fades, but `onEnd` and the event still come, so a waiting caller
    // goes on.
    if (_isOn) return done();
    if (_customCover) {
        _customCover->Show(levelIndex, done);
        _isOn = true;
        return;
    }
    // A timed fade starts from clear; with a time of 0 the image is black at once and `done` runs
    // within this call.
    _coverImg->SetColor(timeTransition > 0 ? kClear : kBlack);
    _coverImg->SetBlocksInput(true);
    _coverImg->SetEnabled(true);
    if (timeTransition <= 0) return done();
    Tweens::ColorTo(*_coverImg, kBlack, timeTransition).SetEase(Ease::OutSine).OnComplete(done);
}

void BlackCover::Hide(float timeTransition) {
    if (_customCover) {
        _customCover->Hide({this, &BlackCover::ReportEnd});
        _isOn = false;
        return;
    }
    const Action done(this, [this] {
        _coverImg->SetColor(kClear);
        _coverImg->SetEnabled(false);
        _isOn = false;
        ReportEnd();
    });
    if (timeTransition <= 0) return done();
    // What it uncovers is ready, and its buttons can be seen: a tap goes through while it fades.
    _coverImg->SetBlocksInput(false);
    Tweens::ColorTo(*_coverImg, kClear, timeTransition).SetEase(Ease::InSine).OnComplete(done);
}

void BlackCover::ReportEnd() {
    DispatchEvent(Dravik::ERespond(Dravik::DispatchedType::Process_End_Finish));
}

}  // namespace CorvelFramework
