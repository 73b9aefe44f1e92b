#pragma once

#include "pivot/boot/player_vossel_context.h"
#include "pivot/level/vossel_scene_ctrl.h"
#include "support/test_app.h"

namespace Tarvenhold::Pivot {

/// The whole edition, from its first scene, over a small world whose stages take 100 experience each.
/// The first chapter plays on Near, Near and Far, the second on Near twice. Spawn area 1 is out of the player's reach,
/// area 2 is the spot where the player starts, and area 3 lies inside a block of height 2.
class SmallWorld : public test::TestApp {
public:
    struct Plan {
        /// The spawn entries of the first three stages, and the first chapter's table of kinds.
        std::array<std::string, 3> spawns;
        std::string kinds;
        std::filesystem::path dataFolder;
    };

    SmallWorld() : SmallWorld(Plan()) {}
    explicit SmallWorld(const Plan& plan);

    /// Runs from the first scene until the first stage shows.
    void Launch();
    /// Runs until the play scene has been loaded anew.
    bool AwaitPlayScene();
    /// Closes the next-level window.
    static void GoOn();
    /// Completes the stage and goes on.
    static void NextStage();

    static VosselSceneCtrl& Module();
    static VosselPlayerLevel& Level();
};

}  // namespace Tarvenhold::Pivot
