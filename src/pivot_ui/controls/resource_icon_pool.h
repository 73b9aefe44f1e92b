/*
 * Declares a pool of icon images that creates its first ones with the component and more on
 * demand.
 */
#pragma once

#include <deque>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace Tarvenhold::Pivot {

/// Throws icons from above the player to a point.
class ResourceIconPool final : public engine::Component {
public:
    void SpawnIcon(engine::Handle<engine::ui::Sprite> picture, engine::Vec3 target,
                   engine::Action onComplete = nullptr);

private:
    void OnCreate() override;
    void CreateIcon();

    // Holds only the idle icons. One in flight is kept by its tween's callback until it lands.
    std::deque<engine::Handle<engine::ui::Image>> pool;
    engine::Handle<engine::Node> playerTransform;

    engine::Handle<engine::ui::Image> iconTemplate;
    int initialPoolSize = 20;
    ENGINE_FIELDS(ResourceIconPool, iconTemplate, initialPoolSize)
};

}  // namespace Tarvenhold::Pivot
