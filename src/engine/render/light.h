#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

struct View;

/// The sun, which shines along its node's forward axis, and the mood that goes with it. The one enabled last counts.
class Light final : public Component {
public:
    /// Fills in the view's lighting, fog and background.
    void Illuminate(View& view, Vec3 toSun) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color color{1, 0.95f, 0.82f};
    float intensity = 1;
    /// The light that comes from all of the sky, and back from the ground.
    Color sky{0.58f, 0.6f, 0.66f};
    Color bounce{0.48f, 0.42f, 0.54f};
    Color rim{1, 0.97f, 0.9f};
    Color shadow{0.08f, 0.06f, 0.3f, 0.28f};
    /// Replaces the camera's.
    std::optional<Color> background;
    /// The depths at which things start to fade into the background, and are gone.
    std::optional<Vec2> fog;
    ENGINE_FIELDS(Light, color, intensity, sky, bounce, rim, shadow, background, fog)
};

}  // namespace engine
