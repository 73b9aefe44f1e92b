#pragma once

#include "engine/scene/component.h"

namespace Tarvenhold {

/// Stands first in the first scene of an edition that keeps `data.s`: from its creation until the save has been read,
/// neither the preferences nor the visual flags are written, so that a save that proves unreadable keeps its files as
/// they were.
class SaveClaim final : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace Tarvenhold
