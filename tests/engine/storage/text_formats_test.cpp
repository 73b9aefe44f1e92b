/*
 * Checks the readers of Base64, plain values, JSON and XML with small literal texts. Each is tried
 * on input it must take and on input it must refuse, where ParseText gives an empty result and the
 * others throw StorageError.
 */
#include <gtest/gtest.h>

#include "engine/storage/base64.h"
#include "engine/storage/json.h"
#include "engine/storage/xml.h"

namespace {

using namespace engine;

TEST(Base64, MatchesTheStandardAndRefusesOtherText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\0\xfe", 3), "/wD+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        // The added line break shows that white space at the end is passed over.
        EXPECT_EQ(FromBase64(text + "\n"), bytes);
    }
    // In turn: padding left out, too much padding, text after the padding, and a character outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_THROW(FromBase64(text), StorageError) << text;
}

TEST(ParseText, TakesOnlyAWholeValue) {
    EXPECT_EQ(ParseText<int>(" +12 "), 12);
    EXPECT_EQ(ParseText<float>("-1.5e2"), -150.0f);
    EXPECT_EQ(ParseText<bool>("TRue"), true);
    // 2147483648 is one more than an int can hold, and must not wrap around.
    for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseText<int>(text)) << text;
    for (const char* text : {"1,5", "nan", "1e99"}) EXPECT_FALSE(ParseText<float>(text)) << text;
    EXPECT_FALSE(ParseText<bool>("1"));
}

TEST(Json, ReadsValuesAndGivesNullForWhatIsMissing) {
    const Json json = Json::Parse(R"({"Indexes": [2, 0.5, "3"], "on": true, "name": "\u0416"})");
    const std::span<const Json> indexes = json["Indexes"].Items();
    ASSERT_EQ(indexes.size(), 3u);
    EXPECT_EQ(indexes[0].AsInt(), 2);
    // A fraction is not rounded, and below a text is not turned into a number.
    EXPECT_FALSE(indexes[1].AsInt());
    EXPECT_EQ(indexes[1].AsFloat(), 0.5f);
    EXPECT_FALSE(indexes[2].AsInt());
    EXPECT_EQ(json["on"].Text(), "true");
    EXPECT_EQ(json["name"].Text(), "Ж");
    // Members come out sorted by name, not in the order read.
    EXPECT_EQ(json.Text(), R"({"Indexes":[2,0.5,"3"],"name":"Ж","on":true})");
    // A missing member gives Null, which can itself be indexed, so callers need no check between
    // steps.
    EXPECT_TRUE(json["no"]["such"].Is(Json::Kind::Null));
}

TEST(Json, RefusesDamagedAndBottomlessText) {
    // The brackets match, so only the depth can be the reason to refuse it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1e999"), deep}) {
        EXPECT_THROW(Json::Parse(text), StorageError);
    }
}

struct Wave {
    std::string Name;
    float Delay = 2;
    std::vector<int> Counts;
    ENGINE_STORED("Sample.Wave", Name, Delay, Counts)
};

TEST(Xml, FillsARecordByMemberNames) {
    // The elements stand in another order than the members, Odd matches no member and is skipped,
    // and the absent Delay keeps its default 2.
    const auto wave =
        ReadXml<Wave>("<Wave><Counts><int>3</int><int>5</int></Counts><Name>A &amp; B</Name><Odd/></Wave>");
    EXPECT_EQ(wave.Name, "A & B");
    EXPECT_EQ(wave.Delay, 2);
    EXPECT_EQ(wave.Counts, (std::vector{3, 5}));
    for (const char* text : {"", "<Wave>", "<Tide/>", "<Wave><Delay>soon</Delay></Wave>"}) {
        EXPECT_THROW(ReadXml<Wave>(text), StorageError) << text;
    }
}

}  // namespace
