#pragma once

#include <typeindex>

#include "engine/content/fields.h"
#include "engine/math/curve.h"
#include "toolkit/skins/model_skin.h"

namespace engine {
class Node;
}
namespace Oxa::inline Events {
class LESAggregator;
}
namespace Tarvenhold {
class PlayerTargetsDetector;
}

namespace Tarvenhold::Pivot {

/// How a model grows back after a respawn.
struct GrowAnimSettings {
    float growDuration = 1;
    float growStartModelScale = 0.1F;
    /// The share of the growth by the share of the time.
    engine::Curve growModelCurve01;
    ENGINE_FIELDS(GrowAnimSettings, growDuration, growStartModelScale, growModelCurve01)
};

/// The player's body in one chapter.
class IPlayerModelSkin : public virtual Oxa::IModelSkin {
public:
    virtual engine::Node& Transform() const = 0;
    /// Where the tentacles start; empty for the player's own place.
    virtual engine::Handle<engine::Node> OverrideTentaclesRoot() const = 0;
    /// The trigger with which the body swallows.
    virtual engine::Handle<PlayerTargetsDetector> MeleeEnemiesTrigger() const = 0;
    virtual const Pivot::GrowAnimSettings& GrowAnimSettings() const = 0;
    /// May be null.
    virtual Oxa::LESAggregator* LESAggregator() const = 0;
    virtual std::type_index EnumSkinType() const = 0;
    /// Templates of one class count as one model.
    virtual std::type_index ModelClassType() const = 0;
    /// Whether it turns with the direction of travel.
    virtual bool UseAutoRotate() const = 0;
    /// Called once it is in place on the player.
    virtual void InitModel() = 0;
};

}  // namespace Tarvenhold::Pivot
