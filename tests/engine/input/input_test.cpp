/*
 * Checks that fed keys and fingers reach Input one frame at a time. Each test feeds raw events
 * through InputFeed, runs frames and then queries, because a query sees nothing new until a frame
 * has run.
 */
#include "engine/input/input.h"

#include "engine/scene/app.h"
#include "support/test_app.h"

namespace engine {
namespace {

TEST(Input, APressLastsOneFrameAndRepeatsAreNotPresses) {
    test::TestApp app;
    InputFeed::KeyDown(Key::Digit2);
    EXPECT_FALSE(Input::KeyPressed(Key::Digit2));
    app.RunFrames();
    EXPECT_TRUE(Input::KeyPressed(Key::Digit2));

    // A second KeyDown without a KeyUp is what a held key's repeat looks like: still held, not
    // pressed anew.
    InputFeed::KeyDown(Key::Digit2);
    app.RunFrames();
    EXPECT_FALSE(Input::KeyPressed(Key::Digit2));
    EXPECT_TRUE(Input::KeyHeld(Key::Digit2));

    InputFeed::KeyUp(Key::Digit2);
    app.RunFrames();
    EXPECT_FALSE(Input::KeyHeld(Key::Digit2));
}

TEST(Input, AChordWithinOneFrameIsNotLost) {
    test::TestApp app;
    for (const Key key : {Key::LeftControl, Key::Plus}) InputFeed::KeyDown(key);
    for (const Key key : {Key::Plus, Key::LeftControl}) InputFeed::KeyUp(key);
    app.RunFrames();
    EXPECT_TRUE(Input::KeyHeld(Key::LeftControl) && Input::KeyPressed(Key::Plus));
    // The release came in the same frame as the press, and takes effect one frame later.
    app.RunFrames();
    EXPECT_FALSE(Input::KeyHeld(Key::LeftControl));
}

TEST(Input, LosingTheFocusLetsGoOfKeysAndFingers) {
    test::TestApp app;
    InputFeed::KeyDown(Key::LeftAlt);
    InputFeed::PointerDown(3, {10, 10});
    App::SetFocus(false);
    app.RunFrames(2);
    EXPECT_FALSE(Input::KeyHeld(Key::LeftAlt));
    // The Down is no longer in the list after the second frame; the finger ends with a Cancel, not
    // an Up.
    ASSERT_EQ(Input::PointerEvents().size(), 1);
    EXPECT_EQ(Input::PointerEvents()[0].kind, PointerEvent::Kind::Cancel);
}

}  // namespace
}  // namespace engine
