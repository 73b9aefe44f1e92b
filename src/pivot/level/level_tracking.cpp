/*
 * Turns stored level indexes into reported numbers and sends starts, completions and failures to
 * the publisher SDK and two analytics services. An offset kept in the preferences is added to each
 * level, so numbering goes on after a progress reset. A completion also reports upgrades and how
 * time and experience were split, then clears the counters behind that split. A reset runs as
 * BeginProgressReset, the saving of the new game, then EndProgressReset; SettleProgressReset
 * tidies up at the next start if that sequence was cut short.
 */
#include "pivot/level/level_tracking.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "framework/overlays/lvl_data_panel.h"
#include "model/attack/player_tentacle.h"
#include "model/required_service.h"
#include "model/shop/stats_shop_context.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/level/upgrade_row.h"
#include "pivot/player/player_ctrl.h"
#include "sdk/analytics.h"
#include "sdk/app_analytics.h"
#include "sdk/publisher.h"
#include "services/session/game_session_tracking.h"

namespace Tarvenhold::Pivot::LevelTracking {
namespace {

using namespace engine;
using sdk::ProgressionStatus;
using Vinteral::GameSessionTracking;

constexpr std::string_view kTrackedLevel = "TrackedLevel";
constexpr std::string_view kTrackedLevelOffset = "TrackedLevelOffset";
/// There only while a progress reset is under way: the offset from before it.
constexpr std::string_view kOffsetBeforeReset = "TrackedLevelOffsetBeforeReset";

struct Settled {
    bool isSettled = false;
};

/// A damaged file can hold any level: a count neither wraps nor drops below the first.
int Counted(std::int64_t number, int least) {
    return static_cast<int>(std::clamp<std::int64_t>(number, least, std::numeric_limits<int>::max()));
}

// Level 4 with an offset of 10 is reported as 15. The sum is made in 64 bits, so it cannot
// overflow before it is clamped.
int ReportedNumber(int level) {
    return Counted(std::int64_t{level} + TrackedLevelOffset() + 1, 1);
}

// 30 of 120 gives "25%"; a whole of 0 gives "0%" instead of a division by zero.
std::string Share(float part, float whole) {
    return fmt::format("{}%", whole == 0 ? 0 : RoundToInt(part / whole * 100));
}

void ReportUpgrades(int level) {
    const auto row = Oxa::ServicesStorage::GetService<IUpgradeRow>();
    // Without a registered upgrade row there is no list of stats, so no upgrade events are sent.
    if (!row) return;
    for (const StatType stat : row->ShownStats()) {
        sdk::Analytics::Instance().DesignEvent(
            fmt::format("Player:Upgrades:level_{:02}:{}", level, EnumName(stat)),
            static_cast<float>(RequiredService<StatsShopContext>().GetStatLevel(stat)) + 1);
    }
}

/// How the level's time was spent, and where its experience came from.
void ReportBalance(std::string_view eventName, int level, float seconds) {
    const PlayerTentacle::Timers& timers = PlayerTentacle::SharedTimers();
    const float tentacleTime = timers.DamageTargetStateTime + timers.OtherStatesTime;
    const std::string walk = Share(timers.OtherStatesTime, tentacleTime);
    const std::string attack = Share(timers.DamageTargetStateTime, tentacleTime);

    const float stageExp = RequiredService<PlayerVosselContext>().playerLevelCtrl->PrevMaxExp();
    const std::string skin = Share(PlayerCtrl::EXP_FROM_SKIN(), stageExp);
    // The tentacles' part is not measured: it is what the skins leave of the stage's experience.
    // With 200 in all and 50 from skins, the shares are 25% and 75%.
    const std::string tentacles = Share(stageExp - PlayerCtrl::EXP_FROM_SKIN(), stageExp);

    Log::Info(
        "[Balance] : {} : level_{:02} : TOTAL_TIME = {};\nWALK = {};\nATTACK = {};\nEXP_FROM_SKIN = "
        "{};\nEXP_FROM_TENTACLES = {}.",
        eventName, level, FloorToInt(seconds), walk, attack, skin, tentacles);
    // The row is added only if a panel is found; the log line above is written either way.
    if (auto* table = Scenes::Find<CorvelFramework::LvlDataPanel>()) {
        table->AddRow(fmt::format("{:02}", level), FormatTime(seconds), walk, attack, skin, tentacles);
    }
    // These totals are shared between levels, so they are cleared only after the shares are
    // formatted. Left alone, they would count towards the next level's report too.
    PlayerCtrl::EXP_FROM_SKIN() = 0;
    PlayerTentacle::ResetTimers();
}

void LogLevelEvent(std::string_view eventName, ProgressionStatus progressionStatus, int level) {
    const float seconds = GameSessionTracking::TotalLevelTime();
    sdk::Analytics& analytics = sdk::Analytics::Instance();
    analytics.ProgressionEvent(progressionStatus, fmt::format("level_{:02}", level), FloorToInt(seconds));
    analytics.DesignEvent(fmt::format("Progression:{}:level_{:02}", eventName, level), std::floor(seconds));
    sdk::AppAnalytics::Instance().LogEvent(
        eventName, {{"level_number", std::to_string(level)}, {"total_level_time", ToText(seconds)}});
    // Starts and failures stop here, so they leave the balance counters running.
    if (progressionStatus != ProgressionStatus::Complete) return;
    ReportUpgrades(level);
    ReportBalance(eventName, level, seconds);
}

void WarnOddOffset() {
    // A missing key is normal and stays silent; only a key that exists but reads as negative is
    // warned about.
    if (!Prefs::HasKey(kTrackedLevelOffset) || Prefs::GetInt(kTrackedLevelOffset, -1) >= 0) return;
    Log::Warning("The stored count of levels played before, {}, is no whole number from 0 up, so it counts as 0",
                 Printable(Prefs::AsJson(kTrackedLevelOffset)));
}

}  // namespace

void TrackLevel(int level, bool isStarted) {
    const int number = ReportedNumber(level);
    if (!isStarted) {
        sdk::Publisher::Instance().LevelCompleted(number);
        // Reads the total level time, so the reset of that time has to come after it.
        LogLevelEvent("level_complete", ProgressionStatus::Complete, number);
        GameSessionTracking::ResetTotalLevelTime();
    } else if (Prefs::GetInt(kTrackedLevel, -1) != number) {
        sdk::Publisher::Instance().LevelStarted(number);
        Prefs::SetInt(kTrackedLevel, number);
        Prefs::Save();
        LogLevelEvent("level_start", ProgressionStatus::Start, number);
    }
}

void TrackLevelFailed(int level) {
    sdk::Publisher::Instance().LevelFailed(ReportedNumber(level));
    LogLevelEvent("level_fail", ProgressionStatus::Fail, ReportedNumber(level));
}

int TrackedLevelOffset() {
    return std::max(Prefs::GetInt(kTrackedLevelOffset), 0);
}

bool BeginProgressReset(int finalLevel) {
    // Must be read before DeleteAll, which removes this key as well.
    const int before = TrackedLevelOffset();
    Prefs::DeleteAll();
    Prefs::SetInt(kTrackedLevelOffset, Counted(std::int64_t{finalLevel} + before, 0));
    // Doubles as the marker of an unfinished reset, and is set before the save so that it goes to
    // disk together with the raised offset.
    Prefs::SetInt(kOffsetBeforeReset, before);
    return Prefs::SaveAndWait();
}

void EndProgressReset() {
    // No save is requested here. If the key is still on disk at the next start,
    // SettleProgressReset deletes it and, with no reset due, keeps the raised offset.
    Prefs::DeleteKey(kOffsetBeforeReset);
}

void SettleProgressReset(bool isResetDue) {
    // Only what the run found on disk tells whether the save still holds the finished game: later in the run the
    // game in memory may be one that could not be saved yet.
    if (std::exchange(Static<Settled>().isSettled, true)) return;
    // Say a reset raised the offset from 10 to 40 and was then cut short. If it is still due, the
    // offset goes back to 10, so that the repeated reset reaches 40 again and not 70.
    if (Prefs::HasKey(kOffsetBeforeReset)) {
        // While the finished game is still in the save, the reset is run again, and counts it once.
        if (isResetDue) Prefs::SetInt(kTrackedLevelOffset, Prefs::GetInt(kOffsetBeforeReset));
        Prefs::DeleteKey(kOffsetBeforeReset);
    }
    // Comes last, so that it judges the offset as it stands after any restoring.
    WarnOddOffset();
}

void SetTrackedLevelOffset(int offset) {
    Prefs::SetInt(kTrackedLevelOffset, offset);
}

// 125.7 seconds gives "02:05". Minutes do not roll over into hours: 3725 seconds gives "62:05".
std::string FormatTime(float seconds) {
    return fmt::format("{:02}:{:02}", FloorToInt(seconds / 60), FloorToInt(Repeat(seconds, 60)));
}

}  // namespace Tarvenhold::Pivot::LevelTracking
