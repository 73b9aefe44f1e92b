#pragma once

#include "engine/ui/image.h"
#include "framework/helpers/event_behaviour.h"

namespace CorvelFramework {

/// A cover of the game's own making, in place of the black one.
class ICover {
public:
    virtual ~ICover() = default;
    virtual void Show(int levelIndex, engine::Action onEnd) = 0;
    virtual void Hide(engine::Action onEnd) = 0;
};

/// Fades the screen to black and back, and raises `Process_End_Finish` at the end of each fade.
/// Fades that overlap are not cancelled: the later one has the last word.
class BlackCover final : public Dravik::EventBehaviour {
public:
    /// From the end of a fade in to the end of the next fade out.
    bool IsOn() const { return _isOn; }
    void ReplaceCover(engine::Handle<ICover> cover);
    void Show(float timeTransition, int levelIndex, engine::Action onEnd = nullptr);
    void Hide(float timeTransition);

private:
    void OnCreate() override;
    void ReportEnd();

    engine::Handle<engine::ui::Image> _coverImg;
    engine::Handle<ICover> _customCover;
    bool _isOn = false;
};

}  // namespace CorvelFramework
