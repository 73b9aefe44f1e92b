/*
 * Adds the service types to the engine's type registry, which the caller owns and passes in.
 */
#include "services/types.h"

#include "engine/content/types.h"
#include "engine/ui/text.h"
#include "services/ads/ad_service.h"
#include "services/remote_config/remote_config_event_listener.h"
#include "services/remote_config/remote_config_service.h"
#include "services/session/app_state_notifier.h"
#include "services/session/game_session_tracking.h"
#include "services/startup/build_version_display.h"
#include "services/startup/routine_runner.h"
#include "services/startup/vinteral_root.h"

namespace Vinteral {

void RegisterServiceTypes(engine::TypeRegistry& types) {
    types.Add<VinteralRoot>();
    types.Add<RoutineRunner>();
    types.Add<BuildVersionDisplay>();
    types.Add<AdService>();
    types.Add<RemoteConfigService>();
    // The registered name is plain text, apart from the C++ identifier. Renaming the method leaves
    // the text as it was, and a lookup by name depends on that text.
    types.Add<RemoteConfigEventListener>().Method("UpdateRemoteConfig", &RemoteConfigEventListener::UpdateRemoteConfig);
    types.Add<GameSessionTracking>();
    types.Add<AppStateNotifier>();
}

}  // namespace Vinteral
