#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/area.h"

namespace engine {
class FlatRenderer;
}  // namespace engine

namespace engine::ui {

/// Marks what labels in the world must not lie on: a widget of a screen canvas, or a thing in the world as the main
/// camera sees it (the bounds of its solid renderers, of which only the top `worldShare` counts: a face rather than a
/// whole body).
class KeepClear final : public Component {
public:
    /// Where it is on the screen, in pixels (y up); nothing while it shows nothing or no camera sees it.
    std::optional<Area> ScreenArea() const;
    static std::span<KeepClear* const> All();

private:
    void OnEnable() override;
    void OnDisable() override;
    std::optional<Area> Measure() const;

    mutable std::int64_t seenFrame = -1;
    mutable std::optional<Area> seen;

    float worldShare = 1;
    ENGINE_FIELDS(KeepClear, worldShare)
};

/// Fades a label in the world while it lies on something kept clear, and brings it back once it no longer does.
/// The label is either the world canvas widgets below its node or the flat renderers below it.
class FadeWhenCovering final : public Component {
public:
    float Alpha() const { return alpha; }

    /// Where the label is on the screen, in pixels (y up).
    std::optional<Area> ScreenArea() const;
    /// Whether a label there lies on something kept clear.
    static bool Covers(const Area& label);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void Apply() const;

    float alpha = 1;
    /// The flat renderers' own alphas, which fading scales.
    std::vector<std::pair<FlatRenderer*, float>> flats;

    /// How far it fades.
    float fadedAlpha = 0;
    /// Seconds from one end to the other.
    float fadeTime = 0.2f;
    ENGINE_FIELDS(FadeWhenCovering, fadedAlpha, fadeTime)
};

}  // namespace engine::ui
