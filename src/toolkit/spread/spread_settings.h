#pragma once

#include "engine/content/fields.h"
#include "engine/scene/node.h"
#include "toolkit/utils/vector2_ex.h"

namespace Oxa::inline ItemsSpread {

enum class SpawnMode { RandomRange, ItemsPerSecod };
ENGINE_ENUM(SpawnMode, RandomRange, ItemsPerSecod)

struct AnimationCurveScaled {
    float Evaluate(float t) const { return animationCurve.Evaluate(t) * mult; }

    engine::Curve animationCurve;
    float mult = 1;
    ENGINE_FIELDS(AnimationCurveScaled, animationCurve, mult)
};

/// How a spread emits and flies its items. `speedCurve` turns the flight's time into its progress; the other curves
/// are read at that progress.
struct FlightSettings {
    float GetNextSpawnTime() const {
        return spawnMode == SpawnMode::ItemsPerSecod ? 1 / itemsSpawnRate : Vector2Ex::RandomRange(spawnDelayRange);
    }

    float itemFlyDuration = 1;
    engine::Curve speedCurve;
    bool useFixedSpreadDuration = false;
    float spreadDuration = 0;
    SpawnMode spawnMode = SpawnMode::RandomRange;
    engine::Vec2 spawnDelayRange{0.2F, 0.2F};
    float itemsSpawnRate = 5;
    bool onStartSpawnFX = true;
    bool onEndSpawnFX = true;
    float onStartFXScaleMult = 1;
    float onEndFXScaleMult = 1;
    bool useYOffsetOverTime = false;
    AnimationCurveScaled yOffsetOverTime;
    bool useDirSpread = false;
    AnimationCurveScaled DirSpreadPowerOverTime;
    engine::Vec2 horizontalSpreadRange{-20, 20};
    engine::Vec2 verticalSpreadRange{-20, 20};
    bool useRotateOverTime = false;
    AnimationCurveScaled rotationPowerOverTime;
    /// Degrees for each fixed step.
    engine::Vec2 rotateSpeedRange{5, 10};
    bool useScaleOverTime = false;
    AnimationCurveScaled scaleOverTime;
    ENGINE_FIELDS(FlightSettings, itemFlyDuration, speedCurve, useFixedSpreadDuration, spreadDuration, spawnMode,
                  spawnDelayRange, itemsSpawnRate, onStartSpawnFX, onEndSpawnFX, onStartFXScaleMult, onEndFXScaleMult,
                  useYOffsetOverTime, yOffsetOverTime, useDirSpread, DirSpreadPowerOverTime, horizontalSpreadRange,
                  verticalSpreadRange, useRotateOverTime, rotationPowerOverTime, rotateSpeedRange, useScaleOverTime,
                  scaleOverTime)
};

/// The flight, and item templates that may take the place of the component's own.
template <class TEnumCurrency, class TSpreadItemsSO>
struct SpreadSettings : FlightSettings {
    bool useCustomItemsList = false;
    engine::Handle<TSpreadItemsSO> spreadItemsSO;
    ENGINE_FIELDS(SpreadSettings, useCustomItemsList, spreadItemsSO)
};

/// What one start does differently from its settings.
struct OverrideSettings {
    bool overrideSpawnDelay = false;
    engine::Vec2 spawnDelay;
    /// Counts only with `useFixedSpreadDuration`.
    bool overrideSpreadLifetime = false;
    float spreadLifetime = 0;
    bool overrideItemFlyDuration = false;
    float itemFlyDuration = 0;
    bool overrideSpawnPoint = false;
    engine::Handle<engine::Node> spawnPoint;
};

}  // namespace Oxa::inline ItemsSpread
