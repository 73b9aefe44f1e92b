#pragma once

#include <vector>

#include "classic/player/player_skin.h"

namespace Tarvenhold {
class PlayerAttack;
class TentacleData;
}  // namespace Tarvenhold

namespace Tarvenhold::Classic {

enum class PlayerMovement { Idle, Move };
ENGINE_ENUM(PlayerMovement, Idle, Move)

/// Lends a skin's own tentacles to the attack, and tells the skin's hub when it starts and stops moving.
class MortiSkinCtrl final : public engine::Component, public ISkinCtrl {
public:
    void OnInited(PlayerCtrl& player) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    engine::Vec3 lastPos;
    PlayerMovement moveState = PlayerMovement::Idle;
    engine::Handle<Oxa::LESAggregator> lESAggregator;
    engine::Handle<PlayerAttack> playerAttack;
    engine::Handle<PlayerCtrl> wearer;

    std::vector<engine::Handle<TentacleData>> tentaclesList;
    ENGINE_FIELDS(MortiSkinCtrl, tentaclesList)
};

}  // namespace Tarvenhold::Classic
