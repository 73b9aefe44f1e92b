/*
 * Builds the debug options of the play scene and carries out their jumps between stages. A jump
 * becomes a player level first and a reload second: `ReloadAt` stores the level, then ends the
 * module, and the next load of the scene finds its chapter and stage from that level. Going up is
 * the exception, since it is left to the player object. The selector's two numbers are kept in
 * fields until its Load button is pressed.
 */
#include "pivot/level/vossel_scene_ctrl.h"

#include "engine/core/log.h"
#include "framework/options/option_group.h"
#include "framework/options/ui_options.h"
#include "model/economy/currencies.h"
#include "model/required_service.h"
#include "pivot/boot/player_vossel_context.h"
#include "pivot/level/vossel_stages_so.h"
#include "pivot/player/player_ctrl.h"

namespace Tarvenhold::Pivot {

using namespace engine;

using namespace CorvelFramework;

// `Start` calls this only after it has found the player context and the stages, both of which are
// used here without a check.
void VosselSceneCtrl::InitDebugOptions() {
    UIOptions::AddOption(
        OptionGroup::Of("Level Navigation", ButtonsHorGroup({{"Up", {this, &VosselSceneCtrl::LevelUpHandler}},
                                                             {"Down", {this, &VosselSceneCtrl::LevelDownHandler}}})));

    // Both numbers count from 0, like the fields they set. One stage range serves all chapters, so
    // it can run past the end of a short one; `LoadSelection` clamps the choice.
    UIOptions::AddOption(OptionGroup::Of(
        "Vossel Level Selector",
        NumericOption("Chapter", 0, 0, stagesSO->ChaptersCount() - 1,
                      {this, [this](int value) { _selectedChapter = value; }}),
        NumericOption("Stage", 0, 0, CalculateMaxStages(), {this, [this](int value) { _selectedStage = value; }}),
        ButtonsHorGroup({{"Load", {this, &VosselSceneCtrl::LoadSelection}}})));

    const auto addExp = [this](int value) { player->AddExp_Debug(static_cast<float>(value)); };
    const auto addMoney = [](int value) {
        RequiredService<Currencies>().Transfer(CurrencyType::Soft, static_cast<float>(value));
    };
    const auto statOption = [this](std::string label, StatType stat, int min, int max) {
        // `stat` is captured by value because the handler runs after this lambda's call has
        // returned. The recalculation follows the write, so that it takes in the new value.
        const auto set = [this, stat](int value) {
            playerContext->DebugStatsLayer->Set(StatLayerType::Base, stat, static_cast<float>(value));
            playerContext->statsComparer.Recalculate(true);
        };
        return NumericOption(std::move(label), 0, min, max, {this, set}, "SET");
    };
    UIOptions::AddOption(OptionGroup::Of("Player", NumericOption("Exp", 10, 0, 100000, {this, addExp}, "ADD"),
                                         NumericOption("DNA", 100, 0, 100000, addMoney, "ADD"),
                                         statOption("Addtional Tentacles Count", StatType::TentaclesCount, 0, 20),
                                         statOption("Addtional Eat Speed", StatType::Damage, -10000, 10000),
                                         statOption("Addtional Move Speed", StatType::MoveSpeed, -10, 10),
                                         statOption("Addtional Hook Radius", StatType::AtkRadius, -10, 10)));
}

// Gives the highest stage index in the longest chapter, not a count: chapters of 3 and 5 stages
// give 4. Starting from 1 keeps the result at 0 or more even without chapters.
int VosselSceneCtrl::CalculateMaxStages() const {
    int most = 1;
    for (int i = 0; i < stagesSO->ChaptersCount(); ++i)
        most = std::max(most, stagesSO->TryGetChapter(i)->StagesCount());
    return most - 1;
}

void VosselSceneCtrl::LoadSelection() {
    const Chapter* chapter = stagesSO->TryGetChapter(_selectedChapter);
    if (!chapter) return Log::Error("Failed to load chapter {}", _selectedChapter);
    // With stage 4 selected in a chapter of 3 stages, the clamp gives 2, its last stage.
    ReloadAt(_selectedChapter, Clamp(_selectedStage, 0, chapter->StagesCount() - 1));
}

void VosselSceneCtrl::LevelUpHandler() {
    player->LevelUp_Debug();
}

// Steps back one stage, crossing into the previous chapter's last stage when needed. With chapters
// of 3 and 5 stages, level 3 is chapter 1, stage 0, so the step leads to chapter 0, stage 2, which
// is level 2.
void VosselSceneCtrl::LevelDownHandler() {
    const StagePlace place = stagesSO->GetStageStateByPLevel(PlayerLevel().Level());
    if (place.stageIndex > 0) return ReloadAt(place.chapterIndex, place.stageIndex - 1);
    if (place.chapterIndex == 0) return Log::Info("Already at first chapter");

    const int chapterIndex = place.chapterIndex - 1;
    const Chapter* chapter = stagesSO->TryGetChapter(chapterIndex);
    if (!chapter) return Log::Error("Invalid chapter index: {}", chapterIndex);
    ReloadAt(chapterIndex, chapter->StagesCount() - 1);
}

// The level has to be set before the module ends, because the reloaded scene reads its place from
// it. Passing true skips the player's chapter transition and its fade delay.
void VosselSceneCtrl::ReloadAt(int chapterIndex, int stageIndex) {
    PlayerLevel().SetLevel(stagesSO->ChapterAndStageToPlayerLevel(chapterIndex, stageIndex));
    LoadNextChapter(true);
}

}  // namespace Tarvenhold::Pivot
