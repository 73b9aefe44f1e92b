#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "engine/math/curve.h"
#include "model/economy/packs.h"
#include "pivot/level/ranges.h"
#include "pivot/player/model_skin.h"

namespace Tarvenhold::Pivot {

class StageCtrl;
class StageEdibleObject;

/// Where the camera stands, and how it gets there.
struct CameraState {
    bool isInitialUsage = false;
    float FOV = 0;
    engine::Vec3 followOffset;
    bool useLookAtTarget = false;
    engine::Vec3 lookAtOffset;
    engine::Curve transitionCurve;
    /// The curve's length, once the stages asset is initialised.
    float transitionCurveDuration = 0;
    ENGINE_FIELDS(CameraState, isInitialUsage, FOV, followOffset, useLookAtTarget, lookAtOffset, transitionCurve,
                  transitionCurveDuration)
};

/// The player's size, weight and skins. The ranges are read at the progress through the stage's experience.
struct PlayerState {
    bool isInitialUsage = false;
    FloatRange modelScaleRange;
    FloatRange rigidbodyMassRange;
    bool isUseGravity = false;
    engine::Curve transitionCurve;
    /// The curve's length, once the stages asset is initialised.
    float transitionCurveDuration = 0;
    std::vector<ModelSkin> skins;
    ENGINE_FIELDS(PlayerState, isInitialUsage, modelScaleRange, rigidbodyMassRange, isUseGravity, transitionCurve,
                  transitionCurveDuration, skins)
};

/// Names one of a stage template's spawn areas. Content writes just the id.
struct SelectedSpawnArea {
    void ReadContent(const engine::Data& data, engine::Reader& reader) { engine::ReadValue(areaIndex, data, reader); }

    int areaIndex = 0;
};

/// One kind of edible in one stage: how many, where and for how long.
struct EdiblePrefab {
    /// A new draw at every call when the count is random.
    int Count() const;
    int MinCount() const;
    int MaxCount() const;

    engine::Handle<StageEdibleObject> prefab;
    /// In stages.
    int lifeTime = 1;
    SelectedSpawnArea spawnArea;
    bool useRandomRange = false;
    int count = 1;
    engine::Vec2 countRange{1, 1};
    bool noRespawn = false;
    bool ignoreSpawnRules = false;
    bool disallowDistribute = false;
    std::vector<KeyItem> keyItemsToDistribute;
    ENGINE_FIELDS(EdiblePrefab, prefab, lifeTime, spawnArea, useRandomRange, count, countRange, noRespawn,
                  ignoreSpawnRules, disallowDistribute, keyItemsToDistribute)
};

/// A stage's ground and what lives on it.
struct EnvState {
    engine::Handle<StageCtrl> stagePrefab;
    float reqExpToGrow = 0;
    /// Nothing spawns this near to the player.
    float noSpawnAroundP1 = 0;
    std::vector<EdiblePrefab> enemiesPrefabs;
    ENGINE_FIELDS(EnvState, stagePrefab, reqExpToGrow, noSpawnAroundP1, enemiesPrefabs)
};

/// One player level. It lives in its asset for the whole run, so a pointer to it or to its states may be kept.
struct Stage {
    /// Measures the transitions.
    void Init();

    EnvState envState;
    CameraState cameraState;
    PlayerState playerState;
    ENGINE_FIELDS(Stage, envState, cameraState, playerState)
};

}  // namespace Tarvenhold::Pivot
