/*
 * Represents the player in the scene: it answers as a target through ITarget, reading position and
 * scales straight from its node, and holds the attack and movement by value. Engine callbacks
 * drive it, while the handlers for stats, rewards and structures stay private, so outside code
 * reaches it through the skin, attack and target calls.
 */
#pragma once

#include <vector>

#include "classic/movement.h"
#include "classic/player/player_skin.h"
#include "engine/scene/component.h"
#include "model/attack/player_attack.h"
#include "model/targets/target.h"

namespace Tarvenhold::Classic {

class PlayerContext;
class PlayerSpreadCtrl;
class UIPlayerConvertCurrency;
struct OnStructureEvent;

/// The classic creature: steered by the joystick, it fills its cargo with what it eats and empties it at converters.
class PlayerCtrl final : public engine::Component, public ITarget {
public:
    /// An index that names no skin gives the first.
    void SetSkin(int index);
    void SetSkin(PlayerSkins skin);
    PlayerSkin* Skin() const { return playerSkinModel.Get(); }
    PlayerAttack& GetPlayerAttack() { return playerAttack; }
    // Constant, so code that asks the controller for a level gets 0 whatever the saved PlayerLevel
    // says.
    int Lvl() const { return 0; }

    bool IsAlive() const override;
    ObjectTier Tier() const override { return {}; }
    engine::Vec3 Position() const override { return GetNode().Position(); }
    engine::Vec3 LocalScale() const override { return GetNode().LocalScale(); }
    engine::Vec3 LossyScale() const override { return GetNode().WorldScale(); }
    void TakeDamage(float amount) override;
    void TakeHeal(float amount) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // The attack is a member held by value, so it is disposed of here by hand, while its owner
    // still exists.
    void OnDestroy() override { playerAttack.Dispose(); }
    void FixedUpdate() override;

    void OnStatsChanged();
    void OnEnemyReward(const EnemyReward& reward);
    void OnStructure(const OnStructureEvent& event);
    void RememberPosition() const;

    // The six handles from here to playerSkinModel are absent from ENGINE_FIELDS below, so content
    // does not supply them; code has to fill them before they are used.
    engine::Handle<PlayerContext> context;
    engine::Handle<engine::ui::Joystick> joystick;
    engine::Handle<Oxa::LESAggregator> lESAggregator;
    engine::Handle<PlayerTargetsDetector> targetsDetector;
    engine::Handle<PlayerSpreadCtrl> playerSpreadCtrl;
    engine::Handle<PlayerSkin> playerSkinModel;

    engine::Handle<UIPlayerConvertCurrency> convertedEffect;
    PlayerAttack playerAttack;
    Movement movement;
    engine::Handle<engine::Node> modelRoot;
    /// For a skin that turns with the movement.
    engine::Handle<engine::Node> rotModelRoot;
    std::vector<engine::Handle<engine::Collider>> colliders;
    ENGINE_FIELDS(PlayerCtrl, convertedEffect, playerAttack, movement, modelRoot, rotModelRoot, colliders)
};

}  // namespace Tarvenhold::Classic
