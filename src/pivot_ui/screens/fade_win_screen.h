#pragma once

#include "framework/screens/phase_screen.h"
#include "toolkit/animation/coroutine_animation.h"

namespace Tarvenhold::Pivot {

/// The edition's win screen: waits for its fade, and then announces the chapter's end.
class FadeWinScreen final : public CorvelFramework::AGameScreen {
public:
    void Activate(const Dravik::Pack& data) override;

private:
    void OnFadeDone();

    engine::Handle<Oxa::CoroutineAnimation> fadeAnim;
    ENGINE_FIELDS(FadeWinScreen, fadeAnim)
};

}  // namespace Tarvenhold::Pivot
