#pragma once

#include <span>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class TailChain;
}  // namespace engine
namespace Oxa::inline Events {
class LESAggregator;
}
namespace Tarvenhold {
class PlayerTentacle;
}

namespace Tarvenhold::Classic {

class PlayerCtrl;

/// The remote configuration holds these numbers.
enum class PlayerSkins {
    Morti,
    Venom_Black,
    Venom_Green,
    Venom_Blue,
    Venom_Red,
    Blober_Green,
    Blober_Blue,
    Blober_Red,
    Blober_Black
};
ENGINE_ENUM(PlayerSkins, Morti, Venom_Black, Venom_Green, Venom_Blue, Venom_Red, Blober_Green, Blober_Blue, Blober_Red,
            Blober_Black)

struct SkinSettings {
    engine::Handle<PlayerTentacle> hookTentaclePrefab;
    bool isRotatable = false;
    ENGINE_FIELDS(SkinSettings, hookTentaclePrefab, isRotatable)
};

/// A skin's own behaviour, beside its `PlayerSkin`.
class ISkinCtrl {
public:
    virtual ~ISkinCtrl() = default;
    virtual void OnInited(PlayerCtrl& player) = 0;
};

/// The root of a skin's template.
class PlayerSkin final : public engine::Component {
public:
    /// The tails keep out of the player's colliders from now on.
    void OnInited(PlayerCtrl& player, std::span<const engine::Handle<engine::Collider>> colliders) const;

    engine::Handle<Oxa::LESAggregator> lESAggregator;
    engine::Handle<engine::Node> hookTentaclesRoot;
    std::vector<engine::Handle<engine::TailChain>> tails;
    SkinSettings skinSettings;
    ENGINE_FIELDS(PlayerSkin, lESAggregator, hookTentaclesRoot, tails, skinSettings)
};

}  // namespace Tarvenhold::Classic
