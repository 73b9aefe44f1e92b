/*
 * Fills the label once at creation, or hides the label's node when the console is disabled, so a
 * version of 1.2 reads as v1.2.
 */
#include "services/startup/build_version_display.h"

#include "engine/core/log.h"
#include "engine/scene/app.h"
#include "engine/ui/text.h"

namespace Vinteral {

using namespace engine;

void BuildVersionDisplay::OnCreate() {
    if (!_versionText) return Log::Warning("BuildVersionDisplay: the text label reference is missing.");
    if (!App::IsDebugConsoleEnabled()) return _versionText->GetNode().SetActive(false);
    _buildVersion = App::Version();
    _versionText->SetText("v" + _buildVersion);
}

}  // namespace Vinteral
