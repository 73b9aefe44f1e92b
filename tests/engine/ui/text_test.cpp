/*
 * Checks how marked-up text turns into letters with their own style, and how a layout wraps or
 * shrinks text to fit a box.
 */
#include "engine/ui/text/text_layout.h"
#include "support/test_app.h"

namespace engine::ui {
namespace {

TEST(RichText, KeepsWhatIsNotATag) {
    // An opening tag with a bad value stays as text, while a closing tag with nothing open
    // vanishes.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>Съешь</b><br><size=50%>их</size>", "Съешь\nих"},
        {"1 < 2 <u>and</u> 3 > 2", "1 < 2 <u>and</u> 3 > 2"},
        {"<color=#12>a</color></color><size=0>b<", "<color=#12>a<size=0>b<"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(WithoutTags(text), plain);
}

TEST(RichText, NestsTagsAndSurvivesBrokenBytes) {
    std::vector<Letter> letters;
    // The last byte opens a two-byte UTF-8 sequence that never ends, and becomes one U+FFFD.
    ParseRichText("<color=#f00>ж<color=#00f><size=50%>b</size></color>c</color>\xD0", {.size = 20}, letters);
    ASSERT_EQ(letters.size(), 4);
    EXPECT_EQ(letters[0].code, U'ж');
    EXPECT_EQ(letters[1].color, (Color{0, 0, 1}));
    EXPECT_EQ(letters[1].size, 10);
    EXPECT_EQ(letters[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(letters[3].color, std::nullopt);
    EXPECT_EQ(letters[3].code, 0xFFFD);
}

TEST(TextLayout, WrapsAtSpacesThenShrinksToItsBox) {
    test::TestApp app;
    TextLayout layout;
    layout.Set("eat eat", {.size = 20});
    const Vec2 natural = layout.Size();
    EXPECT_EQ(natural.y, 20);

    layout.Set("eat eat", {.size = 20, .align = Align::TopLeft}, {natural.x - 1, 100});
    EXPECT_EQ(layout.Size().y, 44);
    // The space yields no glyph, so glyph 3 starts the second line, at the left edge of a box
    // centred on 0.
    ASSERT_EQ(layout.Glyphs().size(), 6);
    EXPECT_FLOAT_EQ(layout.Glyphs()[3].origin.x, -(natural.x - 1) / 2);

    // Two lines would need 44 units where 20 are allowed, so one line shrunk to nearly 0.8 fits
    // best.
    layout.Set("eat eat", {.size = 20}, {natural.x * 0.8f, 20});
    EXPECT_THAT(layout.Shrink(), testing::FloatNear(0.78f, 0.02f));
    layout.Set("eat eat", {.size = 20}, {1, 1});
    EXPECT_EQ(layout.Shrink(), 0.5f);
}

}  // namespace
}  // namespace engine::ui
