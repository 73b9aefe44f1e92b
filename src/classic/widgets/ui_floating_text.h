#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/math/curve.h"
#include "toolkit/pool/poolable_component.h"

namespace engine {
class Camera;
class WorldText;
}  // namespace engine

namespace Tarvenhold::Classic {

/// A pooled label that pops up, rises and goes.
class UIFloatingText final : public Oxa::PoolableComponent<UIFloatingText> {
public:
    void SetText(std::string_view value) const;
    /// Rounds down. All labels share the pool, so the first to put a number there decides its format.
    void SetText(float num, bool useStringPool) const;

private:
    void OnCreated() override { startScale = GetNode().LocalScale(); }
    void OnActivated() override;
    void FixedUpdate() override;
    std::string Formatted(std::string_view value) const;

    engine::Handle<engine::Camera> mainCam;
    engine::Vec3 startPos;
    engine::Vec3 startScale{1};
    float t = 0;

    engine::Handle<engine::WorldText> text;
    std::string textFormat = "{0}";
    float duration = 0;
    engine::Curve scaleCurve;
    engine::Curve verticalCurve;
    ENGINE_FIELDS(UIFloatingText, text, textFormat, duration, scaleCurve, verticalCurve)
};

}  // namespace Tarvenhold::Classic
