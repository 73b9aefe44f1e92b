/*
 * Lights list themselves in the shared RenderWorld while enabled, newest last. Illuminate copies a
 * light's settings into a view, leaving its background or fog alone where the light has none.
 */
#include "engine/render/light.h"

#include "engine/core/statics.h"
#include "engine/render/draw/view.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {

/// With the usual sky, this leaves level ground at just its own colour.
constexpr float kSunStrength = 0.5f;

}  // namespace

void Light::OnEnable() {
    Static<RenderWorld>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Static<RenderWorld>().lights, this);
}

void Light::Illuminate(View& view, Vec3 toSun) const {
    view.toSun = toSun;
    view.sun = ToVec4(color) * (intensity * kSunStrength);
    view.sky = ToVec4(sky);
    view.bounce = ToVec4(bounce);
    view.rim = ToVec4(rim);
    view.shadow = ToVec4(shadow);
    if (background) view.background = ToVec4(*background);
    // Fog from 10 to 30 gives (0.05, -0.5), so depth 20 is half faded. The minimum prevents
    // division by zero.
    if (fog) view.fog = Vec2(1, -fog->x) / std::max(fog->y - fog->x, 0.001f);
}

}  // namespace engine
