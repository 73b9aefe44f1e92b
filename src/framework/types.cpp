/*
 * Adds the framework's types to the registry it is given, one entry for each concrete type, and
 * keeps no state of its own. `Add` is given the type itself, so a new entry also needs its header
 * included above.
 */
#include "framework/types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/types.h"
#include "engine/ui/scroll_view.h"
#include "framework/data/phases.h"
#include "framework/demo/scene_ctrl.h"
#include "framework/helpers/text_asset.h"
#include "framework/managers/fx_manager.h"
#include "framework/managers/sound_manager.h"
#include "framework/options/option_views.h"
#include "framework/options/options_ctrl.h"
#include "framework/overlays/error_log.h"
#include "framework/overlays/fps_counter.h"
#include "framework/overlays/lvl_data_panel.h"
#include "framework/overlays/toggle_buttons.h"
#include "framework/phaser/master.h"
#include "framework/phaser/phaser_obj.h"
#include "framework/screens/black_cover.h"
#include "framework/screens/default_screens.h"
#include "framework/utils/commands.h"
#include "framework/utils/distance_alarmer_obj.h"
#include "framework/utils/rigidbody_state.h"

namespace CorvelFramework {

// The blank lines part the entries into groups: data, screens and managers, options, overlays,
// utilities and the demo. Within a group they go by name, ignoring case and namespace.
void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    types.Add<DefaultScreensDatabase>();
    types.Add<FxsData>();
    types.Add<GameData>();
    types.Add<Phases>();
    types.Add<SoundsData>();
    // The one entry that also names a file extension.
    types.Add<Dravik::TextAsset>().Extension(".xml");
    types.Add<UserData>();

    types.Add<BlackCover>();
    types.Add<DefaultIntroScreen>();
    types.Add<DefaultLoadingScreen>();
    types.Add<DefaultLoadingScreenVossel>();
    // The lose and win screens share all their code through `DefaultEndScreen`, yet each has its
    // own entry, as they are distinct types; the base has none here.
    types.Add<DefaultLoseScreen>();
    types.Add<DefaultWinScreen>();
    types.Add<FxManager>();
    types.Add<Master>();
    types.Add<PhaserObj>();
    types.Add<SoundManager>();

    types.Add<DatabaseOptTypes>();
    types.Add<OptBool>();
    types.Add<OptBtns>();
    types.Add<Option>();
    types.Add<OptionsCtrl>();
    types.Add<OptNum>();
    types.Add<OptSlider>();

    types.Add<DbgBtn>();
    types.Add<ErrorLog>();
    types.Add<FpsCounter>();
    types.Add<FPSDisplay>();
    types.Add<LvlDataBtn>();
    types.Add<LvlDataPanel>();
    types.Add<LvlDataRowUI>();

    types.Add<CorvelUtils::CommandHelper>();
    types.Add<CorvelUtils::DistanceAlarmerObj>();
    types.Add<CorvelUtils::RigidbodyState>();

    types.Add<DemoGame::DemoData>();
    types.Add<DemoGame::SceneCtrl>();
}

}  // namespace CorvelFramework
