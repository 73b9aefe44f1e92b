#include "engine/platform/main_loop.h"

#include <SDL.h>

#include <optional>

#include "engine/audio/audio_mixer.h"
#include "engine/core/statics.h"
#include "engine/input/screen.h"
#include "engine/platform/event_translator.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/interrupts.h"
#include "engine/platform/window.h"
#include "engine/render/draw/frame_drawer.h"
#include "engine/render/draw/smooth_target.h"
#include "engine/scene/app.h"
#include "engine/scene/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int kMinimizedFrameRate = 10;
/// Smooth edges more than double the work of a software renderer. They are given up once this many more frames have
/// been slow than quick, which a scene load alone never causes.
constexpr int kSlowFramesTolerated = 30;
constexpr float kSlowFrameSeconds = 1.0f / 40;

/// A trackpad reports its fingers too, but they are not on the screen.
bool IsFromTrackpad(const SDL_Event& event) {
    return event.type == SDL_FINGERDOWN && SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
}

/// A static, so that it outlasts the statics that own GL objects, which are all made after it.
class GameWindow : public Tracked {
public:
    GameWindow() { OnFrame(FrameStage::Draw).Add(this, &GameWindow::Draw); }

    void TakeEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (!IsFromTrackpad(event)) translator.Translate(event, window.Points());
        }
        Screen::Resize(window.Pixels().x, window.Pixels().y);
    }

    int FrameRate() const { return window.IsMinimized() ? kMinimizedFrameRate : App::TargetFrameRate(); }

private:
    void Draw() {
        if (window.IsMinimized()) return;
        const bool smooth = AffordsSmoothEdges();
        if (smooth) {
            if (!target || !target->HasSize(Screen::Width(), Screen::Height())) {
                target.emplace(Screen::Width(), Screen::Height());
            }
            target->Bind();
        }
        Static<FrameDrawer>().Draw();
        if (smooth) target->Resolve().CopyTo(0);
        window.ShowFrame();
    }

    bool AffordsSmoothEdges() {
        if (slowFrames < kSlowFramesTolerated) {
            slowFrames = std::max(0, slowFrames + (Time::UnscaledDelta() > kSlowFrameSeconds ? 1 : -1));
        }
        return slowFrames < kSlowFramesTolerated;
    }

    Window window{Window::Kind::OnScreen};
    EventTranslator translator;
    std::optional<SmoothTarget> target;
    int slowFrames = 0;
};

}  // namespace

void RunInWindow(Application& application) {
    CatchInterrupts();

    GameWindow& window = Static<GameWindow>();
    Static<AudioMixer>().SetDevice(AudioDevice::OpenSpeakers());
    FramePacer pacer;
    while (!IsInterrupted() && !App::IsQuitRequested()) {
        const float seconds = pacer.WaitForFrame(window.FrameRate());
        window.TakeEvents();
        application.RunFrame(seconds);
    }
}

}  // namespace engine
