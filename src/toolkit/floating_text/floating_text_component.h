#pragma once

#include <string>
#include <string_view>

#include "toolkit/pool/poolable_component.h"
#include "toolkit/update_type.h"

namespace engine {
class Camera;
class WorldText;
namespace ui {
class Text;
}
}  // namespace engine

namespace Oxa::inline FloatingText {

/// A label that floats, scales and fades along curves for a moment, and then returns to its pool.
class FloatingTextComponent final : public PoolableComponent<FloatingTextComponent> {
public:
    /// The camera's rotation when played; the same at every tick; `initialRotate`.
    enum class ViewType { AsCameraRotate, LookAtCamera, CertainRotation };
    ENGINE_NESTED_ENUM(ViewType, AsCameraRotate, LookAtCamera, CertainRotation)
    enum class ScaleType { World, Screen };
    ENGINE_NESTED_ENUM(ScaleType, World, Screen)
    enum class SpawnOffsetMethod { None, RandomBetweenTwoVectors };
    ENGINE_NESTED_ENUM(SpawnOffsetMethod, None, RandomBetweenTwoVectors)

    /// In seconds.
    struct Lifetime {
        float GetLifetime() const;

        float min = 1;
        float max = 1;
        ENGINE_FIELDS(Lifetime, min, max)
    };

    /// An empty text leaves the label's own. The text follows `followed` only while its position is animated.
    /// Without a camera, whatever depends on one is skipped.
    void Play(engine::Handle<engine::Camera> mainCamera, std::string_view text, engine::Handle<engine::Node> followed,
              float scaleMult);
    std::string_view CurrTextFormat() const { return useAddtionalFormatting ? textFormat : std::string_view(); }

private:
    void OnCreated() override { prefabLocalScale = GetNode().LocalScale(); }
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    void Tick(float deltaTime);
    void Resize(float scaleMod);
    float ScreenScale() const;
    engine::Vec3 RandomOffset() const;
    void Turn();
    void KeepInView();

    float t = 0;
    float animDuration = 1;
    engine::Vec3 startPos;
    engine::Vec3 startScale{1};
    engine::Vec3 prefabLocalScale{1};
    engine::Handle<engine::Camera> mainCam;
    engine::Handle<engine::Node> target;
    engine::Vec3 targetOffset;

    UpdateType updateType = UpdateType::FixedUpdate;
    ViewType viewType = ViewType::AsCameraRotate;
    engine::Vec3 initialRotate;
    ScaleType scaleType = ScaleType::World;
    float scaleFactor = 0;
    bool isUIText = false;
    engine::Handle<engine::WorldText> worldText;
    engine::Handle<engine::ui::Text> uiText;
    bool useAddtionalFormatting = false;
    /// "{0}" stands for the number, "{1}" for its postfix.
    std::string textFormat = "+{0}{1}$";
    SpawnOffsetMethod spawnOffsetMethod = SpawnOffsetMethod::None;
    engine::Vec3 minOffset;
    engine::Vec3 maxOffset;
    Lifetime lifetime;
    bool useSpeedOverTime01 = false;
    engine::Curve speedOverTime01Curve;
    bool animateScale = false;
    engine::Curve scaleMultOverTimeCurve;
    bool animatePosition = false;
    engine::Curve yPosOverTimeCurve;
    bool posOverTimeUseCameraUp = false;
    bool animateColor = false;
    engine::Gradient colorOverTime;
    /// A world text that would reach past an edge of the view is moved in, to this share of the view from it.
    bool keepInView = false;
    float viewMargin = 0.02F;
    ENGINE_FIELDS(FloatingTextComponent, updateType, viewType, initialRotate, scaleType, scaleFactor, isUIText,
                  worldText, uiText, useAddtionalFormatting, textFormat, spawnOffsetMethod, minOffset, maxOffset,
                  lifetime, useSpeedOverTime01, speedOverTime01Curve, animateScale, scaleMultOverTimeCurve,
                  animatePosition, yPosOverTimeCurve, posOverTimeUseCameraUp, animateColor, colorOverTime, keepInView,
                  viewMargin)
};

}  // namespace Oxa::inline FloatingText
