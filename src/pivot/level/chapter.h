#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "pivot/level/stage.h"

namespace engine {
class Light;
namespace ui {
class Sprite;
}
}  // namespace engine

namespace Tarvenhold {
class PlayerTentacle;
}

namespace Tarvenhold::Pivot {

class IPlayerModelSkin;

/// The stages that are played in one load of the play scene, with one player model.
struct Chapter {
    int StagesCount() const { return static_cast<int>(stages.size()); }
    /// Null outside the list.
    const Stage* TryGetStage(int index) const;

    std::string Label;
    engine::Handle<IPlayerModelSkin> defaultPlayerModel;
    engine::Handle<PlayerTentacle> defaultPlayerTentacle;
    engine::Color _radiusColor{1, 1, 1, 0.1F};
    /// Seconds between the last stage's window and the fade.
    float transitionFadeDelay = 0;
    float hpRduser = 1;
    engine::Handle<engine::ui::Sprite> chapterIco;
    engine::Handle<engine::Light> overrideDirectionlLight;
    /// The first stage's transitions start from these two.
    CameraState initialCameraState{.isInitialUsage = true};
    PlayerState initialPlayerState{.isInitialUsage = true};
    std::vector<Stage> stages;
    ENGINE_FIELDS(Chapter, Label, defaultPlayerModel, defaultPlayerTentacle, _radiusColor, transitionFadeDelay,
                  hpRduser, chapterIco, overrideDirectionlLight, initialCameraState, initialPlayerState, stages)
};

/// A kind's rank within one chapter.
struct EnemyInfo {
    int tier = 0;
    /// How many may be eaten or alive in all; 0 for no limit.
    int limit = 0;
    engine::Handle<StageEdibleObject> enemy;
    float statsMultiplier = 0;
    int level = 0;
    /// The stages of the chapter in which it is a match for the player.
    Range objTier;
    ENGINE_FIELDS(EnemyInfo, tier, limit, enemy, statsMultiplier, level, objTier)
};

struct ChapterEnemies {
    std::vector<EnemyInfo> enemiesInfo;
    ENGINE_FIELDS(ChapterEnemies, enemiesInfo)
};

}  // namespace Tarvenhold::Pivot
