#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "toolkit/animation/animation_interfaces.h"

namespace Oxa::inline Animation {

enum class AnimateSpaceType { Local, World };
ENGINE_ENUM(AnimateSpaceType, Local, World)

/// Whether the curves give values, or offsets from the pose at the start of a run.
enum class AnimateType { Override, Relative };
ENGINE_ENUM(AnimateType, Override, Relative)

enum class ScaleOpMode { Plus, Multiply };
ENGINE_ENUM(ScaleOpMode, Plus, Multiply)

/// One curve for each axis, over the time from 0 to 1.
struct AnimateCurves {
    /// `start` gives the axes that are not used.
    engine::Vec3 Evaluate(float t, engine::Vec3 start) const;

    bool useX = false;
    engine::Curve curveX;
    bool useY = false;
    engine::Curve curveY;
    bool useZ = false;
    engine::Curve curveZ;
    ENGINE_FIELDS(AnimateCurves, useX, curveX, useY, curveY, useZ, curveZ)
};

/// Moves, turns and scales its object along curves, and drives the extensions beside it.
class CoroutineAnimation final : public engine::Component, public ICoroutineAnimation {
public:
    /// The speed multiplies the run's length: 2 is slower. A negative duration means the configured one.
    void Play(float playbackSpeed = 1, float overrideDuration = -1, bool isReverse = false);
    /// Goes on after a pause, unless `resetOnPlay` makes it start over.
    void Resume();
    void Pause();
    void Stop() { isPlaying = false; }
    /// Stops, and returns to the pose that the object had at first.
    void ResetAnim();

    bool IsPlaying() const override { return isPlaying && !IsAtEnd(); }
    /// From 0 to 1, and a little beyond at a run's last step.
    float CurrAnimationTime() const override { return currAnimationT; }
    UpdateMethod GetUpdateMethod() const override { return updateMethod; }
    /// Of the current run; 0 before the first.
    float Duration() const { return runDuration; }
    float ConfiguredDuration() const { return duration; }
    bool IsReverse() const { return reverse; }

    /// Only for a run that reaches its end.
    engine::Event<> OnAnimationEnd;
    engine::Event<float> OnProgressEvent;

private:
    /// The position and the Euler angles in the configured space, and the local scale.
    struct Channels {
        engine::Vec3 position;
        engine::Vec3 rotation;
        engine::Vec3 scale;
    };

    void OnCreate() override { TryInit(); }
    void OnEnable() override;
    void OnDisable() override { Pause(); }
    void OnDestroy() override { Stop(); }
    void OnStarted() override;
    void OnStopped() override;
    void Tick() override;

    void TryInit();
    void SetInitState();
    float StartTime() const { return reverse ? 1 : 0; }
    bool IsAtEnd() const { return reverse ? currAnimationT <= 0 : currAnimationT >= 1; }
    float GetDeltaTime();
    void SetExtentionsTime(float t) const;
    Channels OverrideChannels() const;
    Channels RelativeChannels() const;
    Channels ReadChannels() const;
    void WriteChannels(const Channels& channels) const;

    Channels origin;
    Channels startRelative;
    std::vector<engine::Handle<ICoAnimationExtention>> extentionAnims;
    float currAnimationT = 0;
    float speed = 0;
    float runDuration = 0;
    float lastRealtimeUpdate = 0;
    bool reverse = false;
    bool isInited = false;
    bool isPlaying = false;
    bool isPaused = false;
    /// Played since the last reset.
    bool isDirty = false;
    bool isInUpdatesSystem = false;

    bool isLoop = false;
    bool playOnEnable = false;
    bool resetOnPlay = true;
    bool disableOnEnd = false;
    float duration = 1;
    UpdateMethod updateMethod = UpdateMethod::Update;
    AnimateSpaceType spaceType = AnimateSpaceType::Local;
    AnimateType animateType = AnimateType::Override;
    ScaleOpMode relativeScaleOpMode = ScaleOpMode::Plus;
    bool animatePosition = false;
    AnimateCurves positionCurves;
    bool animateRotation = false;
    AnimateCurves rotationCurves;
    bool animateScale = false;
    AnimateCurves scaleCurves;
    ENGINE_FIELDS(CoroutineAnimation, isLoop, playOnEnable, resetOnPlay, disableOnEnd, duration, updateMethod,
                  spaceType, animateType, relativeScaleOpMode, animatePosition, positionCurves, animateRotation,
                  rotationCurves, animateScale, scaleCurves)
};

}  // namespace Oxa::inline Animation
