/*
 * Decides which phase each level uses and hands it to `Phase_loadNext`. The first entry, with an
 * empty pack, runs the start-up: intro, wait for the remote configuration, level order, cover,
 * then a cold launch. Later entries carry a level index or `kSameLevel`, or nothing at all for the
 * next level. The level index grows without end, and `GetPhaseIndex` maps it to a position in
 * `_phases`.
 */
#include "framework/phaser/builder.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/storage/json.h"
#include "engine/storage/storage_error.h"
#include "framework/data/phases.h"
#include "framework/modules/module_requests.h"
#include "framework/phaser/transitions.h"
#include "framework/screens/black_cover.h"
#include "sdk/publisher.h"

namespace CorvelFramework {

using namespace engine;
using Dravik::Pack;

namespace {

/// The remote order without its repeats; empty for a text that is no such list.
OrderedSet<int> ParseLevels(std::string_view text) {
    OrderedSet<int> indexes;
    try {
        const Json levels = Json::Parse(text);
        // An item that is no integer becomes -1, which `ApplyRemoteOrder` drops as out of range.
        for (const Json& item : levels["Indexes"].Items()) indexes.insert(item.AsInt().value_or(-1));
    } catch (const StorageError& error) {
        Log::Warning("The remote level order is ignored: {}", error.what());
    }
    return indexes;
}

// Stays at the largest int, because going past it would be undefined behaviour.
int Following(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

}  // namespace

// A fixed start index replaces the saved level before the start-up reads it, and also switches the
// random order off.
Builder::Builder(PhaserObj& owner, const Phases& phases, const APhaseScreen* introScreen, PhaseData& internalData,
                 UserRecordRef customData)
    : Abase_phaser(owner),
      _phases(phases.Levels),
      _useRandomizer(!phases.UseStartPhaseIndex && phases.RandomizeOnEnd),
      _internalData(internalData),
      _ref_customData(std::move(customData)),
      _introScreen(owner.MakeScreen(introScreen, PhaseScreenType::Intro)) {
    owner.Cover().Show(0, -1);
    if (phases.UseStartPhaseIndex) _internalData.IndexOfCurrectLevel = phases.InitialIndex;
}

void Builder::Enabled() {
    MoveToLevel(Following(StateOwner._LevelIndex));
}

void Builder::Enabled(const Pack& data) {
    if (!data.Parameters) return void(StateOwner.StartRoutine(StartUp()));
    const int index = data.At<int>(0);
    // A repeated level changes no progress, so nothing is saved. Below, an index within the list
    // is loaded as it is, and any other one leads to the level after the current one.
    if (index == kSameLevel) return GetDataAndLoadPhase(false);
    index >= 0 && index < std::ssize(_phases) ? MoveToLevel(index) : Enabled();
}

Routine Builder::StartUp() {
    if (_introScreen) _introScreen->Activate({});
    StateOwner.Cover().Hide(kFadeSeconds);
    co_await Seconds(0.75F);
    // The wait follows the check even when the configuration is ready, so the intro lasts at least
    // about 0.75 + 1 = 1.75 seconds.
    for (bool ready = false; !ready;) {
        ready = sdk::Publisher::Instance().IsRemoteConfigReady();
        co_await Seconds(1);
    }
    OnInitilized();
}

void Builder::OnInitilized() {
    // Has to come before the loop, which stores positions in the final `_phases`.
    ApplyRemoteOrder();
    for (int i = 0; i < std::ssize(_phases); ++i) {
        if (_phases[i]->Type == PhaseType::Reusable) _reusablePhasesIndex.push_back(i);
    }
    if (_reusablePhasesIndex.empty()) Log::Error("NO REUSABLE PHASES FOUND{}", std::string(39, '!'));

    StateOwner._LevelIndex = _internalData.IndexOfCurrectLevel;
    // Sets the value it already has: nothing is scheduled for saving, but the sound manager learns
    // the saved setting.
    StateOwner.SetSettings_soundOn(StateOwner.Settings_soundOn());
    // Counted first, because a cover that is on already reports its end inside `Show`.
    _internalData.GameLaunchCount = Following(_internalData.GameLaunchCount);
    StateOwner.Cover().AddEventListener({this, &Builder::OnCoverEvent});
    StateOwner.Cover().Show(kFadeSeconds, StateOwner._LevelIndex);
    if (_introScreen) _introScreen->OnDeactivate();
}

void Builder::ApplyRemoteOrder() {
    PhaseList ordered;
    // With 5 phases, the indexes 3, 7 and 1 leave phases 3 and 1 as the whole list. If no index is
    // valid, the built-in order stays.
    for (const int index : ParseLevels(sdk::Publisher::Instance().Config().levelsIndex)) {
        if (index >= 0 && index < std::ssize(_phases)) ordered.push_back(_phases[index]);
    }
    if (!ordered.empty()) _phases = std::move(ordered);
}

void Builder::OnCoverEvent(Dravik::EventBehaviour&, const Dravik::ERespond& e) {
    if (e.EnumType() != Dravik::DispatchedType::Process_End_Finish) return;
    // Later fades of the cover must not start another load from here.
    StateOwner.Cover().RemoveEventListener({this, &Builder::OnCoverEvent});
    if (_introScreen) _introScreen->GetNode().Destroy();
    GetDataAndLoadPhase(true);
}

void Builder::MoveToLevel(int levelIndex) {
    StateOwner._LevelIndex = _internalData.IndexOfCurrectLevel = levelIndex;
    StateOwner.SavePhaseProgress();
    GetDataAndLoadPhase(false);
}

void Builder::GetDataAndLoadPhase(bool coldLaunch) {
    // Writes the launch count raised in `OnInitilized`; `MoveToLevel` has already saved by itself.
    if (coldLaunch) StateOwner.SavePhaseProgress();
    const int levelIndex = StateOwner._LevelIndex;
    // The next states read this pack by position: level index, phase, user data, cold launch.
    GotoState<Phase_loadNext>(
        Pack::Of(levelIndex, _phases.at(GetPhaseIndex(levelIndex)), _ref_customData.Value(), coldLaunch));
}

int Builder::GetPhaseIndex(int levelIndex) {
    const int length = static_cast<int>(_phases.size());
    if (levelIndex < length) return levelIndex;
    if (_reusablePhasesIndex.empty()) return length - 1;

    // With 5 phases of which 1, 3 and 4 are reusable, level 9 gives (9 - 5) % 3 = 1, hence phase
    // 3. Place 0 begins a new round.
    const std::size_t place = (levelIndex - length) % _reusablePhasesIndex.size();
    if (_useRandomizer && place == 0) Reshuffle();
    return _reusablePhasesIndex[place];
}

void Builder::Reshuffle() {
    // The last entry keeps its place, so that no round starts with the phase on which the one before ended.
    RandomGenerator random(_phases.size() + _reusablePhasesIndex.size());
    // Needs a non-empty list, which `GetPhaseIndex` has checked. With a single reusable phase the
    // pool is empty and nothing moves.
    std::vector<int> pool(_reusablePhasesIndex.begin(), _reusablePhasesIndex.end() - 1);
    for (auto place = _reusablePhasesIndex.begin(); !pool.empty(); ++place) {
        const auto drawn = pool.begin() + random.Range(0, static_cast<int>(pool.size()));
        *place = *drawn;
        pool.erase(drawn);
    }
}

}  // namespace CorvelFramework
