/*
 * Starts the game on a save folder that outlives each launch and gives tests short steps to drive
 * it. Launch comes first, since the other steps use the app and session it creates.
 */
#include "classic_fixture.h"

#include "app/types.h"
#include "classic/screens.h"
#include "engine/content/content.h"
#include "engine/navigation/navigation_agent.h"
#include "events/local/les_aggregator.h"
#include "events/ui_events.h"
#include "playtest/onlooker.h"
#include "playtest/script.h"

namespace test {

using namespace engine;
using namespace Tarvenhold;

void ClassicFixture::Launch(std::map<std::string, std::string> files) {
    // The session was made from the old app, which emplace destroys, so it has to go first.
    session.reset();
    app.emplace(TestApp::Setup{.types = {app::RegisterGameTypes},
                               .files = std::move(files),
                               .contentFolder = ContentFolder(),
                               .dataFolder = saves.Path()});
    session.emplace(app->GetApplication());
    app->LoadScene(Content::FirstSceneOf("classic"));
    ASSERT_TRUE(app->RunUntil([] { return Oxa::UIEvents::IsWindowOpen(Classic::Screens::GameScreen); }));
    // Until the cover has gone.
    app->RunSeconds(1.5F);
}

void ClassicFixture::Do(std::string_view script) {
    playtest::Script(script).Run(*session);
}

// Matches whole labels: "5" does not find "15".
bool ClassicFixture::Sees(std::string_view label) {
    const std::vector<std::string> labels = playtest::Onlooker().Labels();
    return std::ranges::find(labels, label) != labels.end();
}

// Level() counts from 0: for level 3 the loop stops at Level() == 2, and a player already there or
// higher is left alone.
void ClassicFixture::ReachLevel(int level) {
    while (Model().playerLevel->Level() + 1 < level) Model().playerLevel->LevelUp();
}

void ClassicFixture::Feed(const EnemyReward& reward) {
    Player().GetComponent<Oxa::LESAggregator>()->Invoke(reward);
}

void ClassicFixture::StepTo(Vec3 place) {
    ASSERT_TRUE(Player().GetComponent<NavigationAgent>()->Warp(place));
    app->RunFrames(3);
}

}  // namespace test
