#pragma once

#include "framework/helpers/singletons.h"
#include "framework/options/option_group.h"

namespace CorvelFramework {

class OptionsCtrl;

/// Where any code registers its debug options. Without the debug console there is no panel, and they are dropped.
class UIOptions final : public Dravik::SingletonObject<UIOptions> {
public:
    /// A group of the same title is replaced where it stands.
    static void AddOption(const OptionGroup& group);
    static void SetController(engine::Handle<OptionsCtrl> panel);

private:
    engine::Handle<OptionsCtrl> _customOptions;
};

}  // namespace CorvelFramework
