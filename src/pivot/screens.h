#pragma once

#include "engine/core/delegate.h"
#include "engine/core/enum.h"

namespace engine::ui {
class Sprite;
}

// The edition's windows, and what gameplay and they tell each other.
namespace Tarvenhold::Pivot {

enum class Screens {
    PlayerInput,
    GameScreen,
    PStatsShop,
    GoToNextLevel,
    BoosterOffer,
    Tutorial_PStatsShop,
    Tutorial_RageMode
};
ENGINE_ENUM(Screens, PlayerInput, GameScreen, PStatsShop, GoToNextLevel, BoosterOffer, Tutorial_PStatsShop,
            Tutorial_RageMode)

/// Where the player stands in the chapter, for the stage strip.
struct ProgressData {
    int currStageLevelIndex = 0;
    int maxStageLevel = 0;
    engine::Handle<engine::ui::Sprite> fromChapterSprite;
    engine::Handle<engine::ui::Sprite> toChapterSprite;
};

/// Opens the next-level window.
struct ShowData {
    /// The level just completed, from 0.
    int playerLevel = 0;
    engine::Action closeWindowCallback;
    engine::Action showInterstitial;
    ProgressData levelProgress;
};

/// Closes the next-level window as if the player had continued, without an interstitial.
struct ForceClickNextLevel {};

/// On the global bus, once the fade at a chapter's end covers the screen.
struct OnChapterEnd {};

}  // namespace Tarvenhold::Pivot
