/*
 * Maps the name of a script step to the function that reads its argument and returns the closure
 * to run. The steps defined here wait, change the focus or network, take pictures and set how ads
 * behave; the others come from the input steps and the bot.
 */
#include "playtest/steps.h"

#include "engine/platform/screenshot.h"
#include "engine/scene/app.h"
#include "playtest/bot/bot.h"
#include "playtest/input_steps.h"
#include "sdk/offline/placeholder_ads.h"

namespace playtest {
namespace {

using namespace engine;

Step WaitStep(std::string_view argument) {
    return [seconds = ParseSeconds(argument)](Session& session) { session.Run(seconds); };
}

Step AwaitStep(std::string_view argument) {
    // Seconds of the simulated clock, so 7200 frames, however long they really take.
    constexpr float kPatience = 120;
    return [text = ParseText(argument)](Session& session) { session.Await(text, kPatience); };
}

// Runs no frame, so the game's next frame under the new focus comes with a later step that runs
// one.
Step FocusStep(std::string_view argument) {
    return [on = ParseOnOff(argument)](Session&) { App::SetFocus(on); };
}

Step NetworkStep(std::string_view argument) {
    return [on = ParseOnOff(argument)](Session&) { App::SetOnline(on); };
}

Step ShotStep(std::string_view argument) {
    return [file = ParseText(argument)](Session&) {
        try {
            const Screenshot shot = TakeScreenshot();
            SavePng(shot.picture, file);
            Log::Info("[shot] {}: {} calls, {} triangles", file, shot.stats.calls, shot.stats.triangles);
        } catch (const std::runtime_error& error) {
            // Only a `StepFailed` gets the script's line number added and is reported as a failed
            // step, so a picture that cannot be taken or written is turned into one.
            throw StepFailed(error.what());
        }
    };
}

Step AdsStep(std::string_view argument) {
    using enum sdk::AdBehaviour;
    constexpr std::pair<std::string_view, sdk::AdBehaviour> kBehaviours[] = {
        {"ok", Ok}, {"fail-load", FailLoad}, {"fail-show", FailShow}, {"skip", Skip}};
    // The search happens while the script is being read, and the closure keeps only the value
    // found, so a misspelt behaviour is refused before the game starts.
    for (const auto& each : kBehaviours) {
        if (each.first != argument) continue;
        return [behaviour = each.second](Session&) { sdk::PlaceholderAds::Instance().SetBehaviour(behaviour); };
    }
    throw BadScript("expected ok, fail-load, fail-show or skip");
}

// clang-format off
constexpr std::pair<std::string_view, Step (*)(std::string_view)> kSteps[] = {
    {"wait", WaitStep},
    {"await", AwaitStep},
    {"focus", FocusStep},
    {"network", NetworkStep},
    {"tap", TapStep},
    {"stick", StickStep},
    {"key", KeyStep},
    {"labels", LabelsStep},
    {"sounds", SoundsStep},
    {"monkey", MonkeyStep},
    {"shot", ShotStep},
    {"ads", AdsStep},
    {"play", PlayStep},
    {"play-until", PlayUntilStep},
};
// clang-format on

}  // namespace

Step ParseStep(std::string_view name, std::string_view argument) {
    // Names must match in full, so "play" does not catch "play-until" and the order of the table
    // does not matter.
    for (const auto& [known, parse] : kSteps) {
        if (known == name) return parse(argument);
    }
    throw BadScript("unknown step");
}

}  // namespace playtest
