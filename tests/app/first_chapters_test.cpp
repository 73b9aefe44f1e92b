/*
 * Lets a bot play from the boot scene to the start of level 9, then checks that the features of
 * the first chapters were met on the way. The diary gathers the evidence in two ways: from log
 * lines as they are written, and from looks at the open windows and boosters while the session
 * waits. The checks come after the run, because the order of events is free.
 */
#include <algorithm>

#include "app/types.h"
#include "engine/storage/prefs.h"
#include "events/ui_events.h"
#include "model/required_service.h"
#include "model/shop/stats_shop_context.h"
#include "pivot/interactive/stat_booster.h"
#include "pivot/screens.h"
#include "playtest/bot/bot.h"
#include "playtest/session.h"
#include "support/test_app.h"

namespace Tarvenhold::Pivot {
namespace {

using namespace engine;
using Oxa::UIEvents;

/// What a game has come across. The order is not kept, because it moves with every change of the balance.
struct Diary : Tracked {
    Diary() { Log::Written().Add(this, &Diary::OnLine); }

    void OnLine(LogLevel, std::string_view text) {
        lines.emplace_back(text);
        // The window is looked at while the line is being logged. The stored lines could not tell
        // later whether it was open.
        if (text.find("RageModeActive") == std::string_view::npos) return;
        ragedInTutorial |= UIEvents::IsWindowOpen(Screens::Tutorial_RageMode);
    }

    void Look() {
        shoppedInTutorial |=
            UIEvents::IsWindowOpen(Screens::Tutorial_PStatsShop) && UIEvents::IsWindowOpen(Screens::PStatsShop);
        // Once true it stays true. A scene without boosters leaves it false, since all_of holds
        // for an empty list.
        tookBooster =
            tookBooster || !std::ranges::all_of(Scenes::FindAll<StatBooster>(), &StatBooster::IsReadyToPickUp);
    }

    bool Mentions(std::string_view text) const {
        return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> lines;
    bool shoppedInTutorial = false;
    bool ragedInTutorial = false;
    bool tookBooster = false;
};

TEST(FirstChapters, ANewPlayerMeetsEveryFeature) {
    const test::TemporaryFolder saves;
    test::TestApp app({{app::RegisterGameTypes}, {}, test::ContentFolder(), saves.Path(), 1});
    // It is made before the scene loads, so that it hears the lines of the boot too.
    Diary diary;
    playtest::Session session(app.GetApplication());
    playtest::Bot bot;
    app.LoadScene("PivotBoot");
    session.Await("level-started 1", 30);
    session.Await("level-started 9", 3600, [&] {
        bot.BeforeFrame();
        diary.Look();
    });

    EXPECT_TRUE(diary.shoppedInTutorial);
    EXPECT_GT(RequiredService<StatsShopContext>().GetStatLevel(StatType::Damage), 0);
    EXPECT_TRUE(diary.ragedInTutorial);
    EXPECT_TRUE(diary.tookBooster);
    EXPECT_EQ(Prefs::GetInt("quest-key-bug"), 1);
    for (const char* text : {"ShopTutorial is Done!", "RageModeTutorial is Done!", "Rewarded_Received:game-box-reward",
                             "ITEM ADDED: Type=Key", "ITEM REMOVED: Type=Key", "Activating object 1"}) {
        EXPECT_TRUE(diary.Mentions(text)) << text;
    }
}

}  // namespace
}  // namespace Tarvenhold::Pivot
