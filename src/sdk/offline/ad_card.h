#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace sdk {

/// The card that stands in for an ad. It shows how much has been watched, and lets the player close it early.
class AdCard final : public engine::Component {
private:
    void OnCreate() override;
    void LateUpdate() override;

    engine::Handle<engine::ui::Image> progress;
    engine::Handle<engine::ui::Button> skip;
    ENGINE_FIELDS(AdCard, progress, skip)
};

}  // namespace sdk
