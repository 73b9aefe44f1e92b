#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace Vinteral {

/// Shows the game's version on a label, but only where the debug console is enabled.
class BuildVersionDisplay final : public engine::Component {
private:
    void OnCreate() override;

    engine::Handle<engine::ui::Text> _versionText;
    std::string _buildVersion;
    ENGINE_FIELDS(BuildVersionDisplay, _versionText)
};

}  // namespace Vinteral
