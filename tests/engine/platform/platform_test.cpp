/*
 * Feeds hand-made SDL events through the translator and runs a frame, then reads what a game would
 * see through Input and App. The fixture keeps one translator for the whole test, because finger
 * numbers have to stay matched between frames. The frame pacer is tested apart from this, against
 * real time.
 */
#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/platform/event_translator.h"
#include "engine/platform/frame_pacer.h"
#include "engine/scene/app.h"
#include "support/test_app.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

class WindowEvents : public testing::Test {
protected:
    /// The window has half as many points as the screen has pixels, as on a dense display.
    void Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) translator.Translate(event, {270, 480});
        app.RunFrames();
    }

    static SDL_Event Touch(Uint32 type, SDL_FingerID id) {
        return {.tfinger = {.type = type, .fingerId = id, .x = 0.5F, .y = 0.25F}};
    }

    static std::vector<std::tuple<Kind, int, Vec2>> Pointers() {
        std::vector<std::tuple<Kind, int, Vec2>> all;
        for (const PointerEvent& event : Input::PointerEvents())
            all.emplace_back(event.kind, event.finger, event.position);
        return all;
    }

    test::TestApp app;
    EventTranslator translator;
};

TEST_F(WindowEvents, TheMouseAndEachTouchAreSeparateFingersInPixelsFromTheBottom) {
    // The right button yields no pointer event. The left one is taken at the centre of its point
    // and scaled by two: (10 + 0.5) * 2 = 21, and 960 - 0.5 * 2 = 959 from the bottom.
    Frame({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
           {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}}});
    ASSERT_EQ(Pointers().size(), 1U);
    EXPECT_THAT(Vec3(Input::PointerEvents()[0].position, 0), test::IsNear({21, 959, 0}, 0.01F));

    // SDL ids become small numbers in order of touch, 9000 to 1 and 0 to 2. Id 77 never went down,
    // so its release is dropped.
    Frame({Touch(SDL_FINGERDOWN, 9000), Touch(SDL_FINGERDOWN, 0), Touch(SDL_FINGERUP, 9000), Touch(SDL_FINGERUP, 77),
           Touch(SDL_FINGERMOTION, 0)});
    // Touches come as fractions from the top: 0.5 * 540 = 270 and (1 - 0.25) * 960 = 720.
    const Vec2 at{270, 720};
    EXPECT_THAT(Pointers(), testing::ElementsAre(std::tuple(Kind::Down, 1, at), std::tuple(Kind::Down, 2, at),
                                                 std::tuple(Kind::Up, 1, at), std::tuple(Kind::Move, 2, at)));
}

TEST_F(WindowEvents, LosingFocusLetsGoOfKeysAndClosingAsksToQuit) {
    Frame({{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_KP_PLUS}}}});
    EXPECT_TRUE(Input::KeyHeld(Key::Plus));

    Frame({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_FALSE(Input::KeyHeld(Key::Plus));
    EXPECT_FALSE(App::HasFocus());

    Frame({{.type = SDL_QUIT}});
    EXPECT_TRUE(App::IsQuitRequested());
}

TEST(FramePacer, NeverRunsAheadOfItsRate) {
    FramePacer pacer;
    float seconds = 0;
    for (int frame = 0; frame < 10; ++frame) seconds += pacer.WaitForFrame(200);
    // Ten frames at 200 per second take at least 10 * 0.005 = 0.05 s; the bound leaves a little
    // for rounding.
    EXPECT_GE(seconds, 0.0499F);
}

}  // namespace
}  // namespace engine
