/*
 * Checks which remote config values the service hands out, what it logs about them and which
 * events they raise. Defaults come from the entries in the services template, and values from the
 * JSON file replace them once they are fetched. Without a network the service declares itself
 * ready on the defaults after a time limit. A listener component then turns the value of one key
 * into the event of a matching response.
 */
#include "engine/scene/app.h"
#include "services/remote_config/remote_config_event_listener.h"
#include "services/remote_config/remote_config_service.h"
#include "services/services_app.h"

namespace {

using namespace engine;
using namespace Vinteral;
using enum RemoteConfigKey;
using test::ServicesApp;
using testing::ElementsAre;
using testing::EndsWith;

RemoteConfigService& Config() {
    return *RemoteConfigService::Instance();
}

// Needs a living application, whose data folder it writes to, and comes before Boot so that the
// first fetch finds the file.
void SetRemoteValues(std::string_view json) {
    Files::Write(App::DataFolder() / "remote-config.json", json);
}

TEST(RemoteConfig, RemoteValuesOverrideTheDefaultsUnlessTheyDoNotParse) {
    ServicesApp app;
    // A line break in a value cannot make a line of its own.
    SetRemoteValues(R"({"BalanceType": 2, "InterStartLevel": "abc\n[exception] forged"})");
    app.Boot();
    EXPECT_TRUE(Config().IsRemoteConfigsReady());
    EXPECT_EQ(Config().GetConfigValue<int>(BalanceType), 2);
    // MainHero is not in the file and keeps its default.
    EXPECT_EQ(Config().GetConfigValue<int>(MainHero), 0);
    EXPECT_EQ(Config().GetConfigValue<std::string>(InterStartLevel), "abc\n[exception] forged");
    // The same text is no number, so reading it as an int gives the default instead of throwing.
    EXPECT_GE(Config().GetConfigValue<int>(InterStartLevel), 1);
    // The line break is logged as '?', which keeps the forged text inside the line it belongs to.
    EXPECT_THAT(app.Lines("[error]"), ElementsAre("[error] Conversion failed for value 'abc?[exception] forged' to "
                                                  "type Int32. Returning default value."));
    EXPECT_THAT(app.Lines("forged"), testing::Each(testing::Not(testing::StartsWith("[exception]"))));
}

TEST(RemoteConfig, ALargeValueIsShortenedInEveryLine) {
    ServicesApp app;
    // The doubled braces are literal ones for fmt. A million digits overflow an int, so the second
    // read below is refused.
    SetRemoteValues(fmt::format(R"({{"InterStartLevel": "{}"}})", std::string(1'000'000, '7')));
    app.Boot();
    EXPECT_EQ(Config().GetConfigValue<std::string>(InterStartLevel).size(), 1'000'000U);
    Config().GetConfigValue<int>(InterStartLevel);
    // Each of the two reads logs the value, and the refusal logs it again. The log stops at 200
    // characters, while the value itself stays whole.
    EXPECT_EQ(app.Lines(std::string(200, '7')).size(), 3U) << "read twice, and refused once";
    EXPECT_TRUE(app.Lines(std::string(201, '7')).empty());
}

// MainHero is listed with 7 and then 8, and the first wins. InterStartLevel is not listed and is
// added with an empty default, which reads as 0 for an int. The lines do not follow the order of
// the entries, since BalanceType comes first.
TEST(RemoteConfig, KeepsTheFirstEntryOfEachKeyAndAddsTheMissing) {
    ServicesApp app({.changes = R"([RemoteConfigService: {_configEntries: [
        {Key: MainHero, DefaultValue: 7}, {Key: BalanceType, DefaultValue: 1}, {Key: MainHero, DefaultValue: 8}]}])"});
    app.Boot();
    EXPECT_THAT(app.Lines("default value set"), ElementsAre(EndsWith("'BalanceType' default value set: 1"),
                                                            EndsWith("'InterStartLevel' default value set: "),
                                                            EndsWith("'MainHero' default value set: 7")));
    EXPECT_EQ(Config().GetConfigValue<int>(InterStartLevel), 0);
}

TEST(RemoteConfig, IsReadyOnceOnDefaultsAfterThreeSecondsAndStillTakesLateValues) {
    ServicesApp app(
        {.changes = "[RemoteConfigService: {_remoteConfigsReady: [{target: Sign, call: SetActive, argument: true}]}]",
         .objects = "{name: Sign, active: false}"});
    SetRemoteValues(R"({"BalanceType": 2})");
    App::SetOnline(false);
    app.Boot();
    // With the 0.25 seconds of Boot this is 2.85, still under three; the next step makes 3.15.
    app.RunSeconds(2.6F);
    EXPECT_FALSE(Config().IsRemoteConfigsReady());
    app.RunSeconds(0.3F);
    EXPECT_TRUE(Config().IsRemoteConfigsReady());
    EXPECT_TRUE(app.Find("Sign").IsActive());

    // Switched off by hand, so that a second raising of the ready event would show.
    app.Find("Sign").SetActive(false);
    app.RunSeconds(20);
    EXPECT_EQ(Config().GetConfigValue<int>(BalanceType), 0);
    App::SetOnline(true);
    app.RunSeconds(0.3F);
    EXPECT_EQ(Config().GetConfigValue<int>(BalanceType), 2);
    EXPECT_FALSE(app.Find("Sign").IsActive());
}

TEST(RemoteConfig, AListenerRaisesTheFirstResponseOfEqualTypeAndValue) {
    const auto show = [](const char* name) {
        return fmt::format("[{{target: {}, call: SetActive, argument: true}}]", name);
    };
    // The listener starts disabled, so that it reads its key only when the test enables it after
    // Boot. Its responses try three things: an equal number of the wrong type, "02" as an Int that
    // equals 2, and a later duplicate that must never win.
    const std::string listener = fmt::format(R"({{name: Listener, components: [RemoteConfigEventListener: {{
            enabled: false, RemoteConfigKey: MainHero, ValueType: Int, DefaultValue: 2, OnDefault: {},
            Responses: [{{ExpectedValue: 1, ExpectedType: Float, OnValueMatched: {}}},
                        {{ExpectedValue: 02, ExpectedType: Int, OnValueMatched: {}}},
                        {{ExpectedValue: 2, ExpectedType: Int, OnValueMatched: {}}}]}}],
        children: [{{name: Default, active: false}}, {{name: Two, active: false}}, {{name: Never, active: false}}]}})",
                                             show("Default"), show("Never"), show("Two"), show("Never"));

    // An empty value acts like 2, the listener's DefaultValue. 1 matches only the Float response,
    // so it raises OnDefault, and so does "x", which does not fall back to 2.
    const std::pair<const char*, std::string> cases[] = {{"2", "Two"}, {"", "Two"}, {"1", "Default"}, {"x", "Default"}};
    for (const auto& [value, shown] : cases) {
        ServicesApp app({.objects = listener});
        SetRemoteValues(fmt::format(R"({{"MainHero": "{}"}})", value));
        app.Boot();
        app.Get<RemoteConfigEventListener>("Listener").SetEnabled(true);
        app.RunFrames();
        for (const Node* child : app.Find("Listener").Children()) {
            EXPECT_EQ(child->IsActive(), child->Name() == shown) << value << ": " << child->Name();
        }
    }
}

}  // namespace
