/*
 * Passes groups on to the panel last given to SetController; a group that arrives while there is
 * none is not kept for later.
 */
#include "framework/options/ui_options.h"

#include "framework/options/options_ctrl.h"

namespace CorvelFramework {

void UIOptions::AddOption(const OptionGroup& group) {
    if (OptionsCtrl* panel = Instance()._customOptions.Get()) panel->RegGroupOption(group);
}

void UIOptions::SetController(engine::Handle<OptionsCtrl> panel) {
    Instance()._customOptions = panel;
}

}  // namespace CorvelFramework
