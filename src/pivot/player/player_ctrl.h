#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "model/attack/player_attack.h"
#include "model/stats/health_regeneration.h"
#include "pivot/player/movement.h"
#include "pivot/player/player_melee_attack.h"
#include "pivot/player/player_settings_transition.h"
#include "pivot/player/vossel_player_target.h"
#include "services/game_seams.h"

namespace engine {
class ParticleSystem;
}

namespace Tarvenhold::Pivot {

class ActorWorldUI;
class Inventory;
class IPlayerModelSkin;
class PlayerColorSetter;
class PlayerLastPositionSave;
class UIArrowToPoint;
class VosselStagesSO;
struct Stage;

/// The player: steers, eats, grows, dies and respawns. A service; the scene module drives its life.
class PlayerCtrl final : public engine::Component, public IVosselPlayerTarget, public Vinteral::IDebugPlayer {
public:
    /// The experience that the body has swallowed since the last level report, which zeroes it.
    static float& EXP_FROM_SKIN();

    /// Once, when the context, the stages and the camera are registered.
    void Init();
    /// Only a scene's first load places the player.
    void OnStageLoaded(const Stage& stage, engine::Vec3 spawnPos, int stageIndex, bool playAnim);
    void EquipSkinModel(engine::Handle<IPlayerModelSkin> modelPrefab);
    void PlayRescaleAnim(const PlayerState& playerState, bool playAnim, bool isStageTransition = false);
    void OnChaptersTransition();

    void SetRageMode(bool isActive, float scaleMultiplier);
    bool IsInRageMode() const { return isInRageMode; }
    float RageModeScaleMultiplier() const { return rageModeScaleMultiplier; }

    void Respawn();
    /// Does nothing when the player has been placed since the last spawn.
    void TrySetPosition(engine::Vec3 spawnPos, bool ignoreSavedPos);

    void AddExp_Debug(float value) override;
    void LevelUp_Debug();

    /// The hit points; 0 before `Init`.
    float Health() const;
    /// The index of the stage in its chapter.
    int Lvl() const { return lvl; }
    Tarvenhold::PlayerAttack& PlayerAttack() { return playerAttack; }
    engine::Handle<Pivot::PlayerColorSetter> PlayerColorSetter() const { return playerColorSetter; }

    bool IsAlive() const override;
    ObjectTier Tier() const override { return ObjectTier(lvl); }
    engine::Vec3 Position() const override;
    engine::Vec3 LocalScale() const override;
    /// The model's, which is what grows.
    engine::Vec3 LossyScale() const override;
    void TakeDamage(float amount) override;
    void TakeHeal(float amount) override;

    bool IsCanMove = true;
    bool IsGodMode = false;

private:
    void OnCreate() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Listen();
    void OnFixedUpdate();
    void Steer() const;
    void StatsComparer_OnGrow();
    void StatsComparer_OnStatsChanged();
    void PlayerLevelCtrl_OnLevelChangedEvent(int level);
    void PlayerLevelCtrl_OnExpChangedEvent(float exp);
    void Health_OnHpChanged();
    void Health_OnDead();

    void OnStartTransition();
    void OnEndTransition(const PlayerState& playerState);
    void EquipSkins(const PlayerState& playerState, bool isEndOfTransition);
    void RemoveModel();

    // In player_ctrl_rewards.cpp.
    void OnRecieveEnemyReward(const EnemyReward& reward);
    void TakeKeyItems(const EnemyReward& reward) const;
    void TakeCurrencies(const EnemyReward& reward) const;
    void TakeStatRewards(const EnemyReward& reward) const;

    engine::Handle<PlayerVosselContext> context;
    engine::Handle<engine::ui::Joystick> joystick;
    engine::Handle<VosselStagesSO> stagesSO;
    engine::Handle<Inventory> _inventory;
    /// Stands in for an inventory that is not registered.
    std::shared_ptr<Inventory> ownInventory;
    engine::Handle<Oxa::LESAggregator> lESAggregator;
    engine::Handle<PlayerTargetsDetector> targetsDetector;
    engine::Handle<IPlayerModelSkin> currModel;
    engine::Handle<UIArrowToPoint> arrowToPoint;
    engine::Handle<ActorWorldUI> hpBar;
    std::shared_ptr<PlayerLastPositionSave> playerLastPositionSave;
    std::shared_ptr<PlayerStore> store;
    std::optional<PlayerSettingsTransition> playerSettingsTransition;
    std::optional<HealthRegeneration> healthRegeneration;
    const PlayerState* currPlayerState = nullptr;
    engine::Vec3 defaultSpawnPos;
    int lvl = 0;
    float rageModeScaleMultiplier = 1;
    bool isInRageMode = false;
    bool isInited = false;
    bool isAlignedAfterSpawn = false;

    /// Its scale is the player's size.
    engine::Handle<engine::Node> modelTransform;
    /// Where the bar and the money texts stand.
    engine::Handle<engine::Node> hpTansform;
    /// These two are optional.
    engine::Handle<UIArrowToPoint> arrowToPointPrefab;
    engine::Handle<ActorWorldUI> hpBarPrefab;
    Tarvenhold::PlayerAttack playerAttack;
    PlayerMeleeAttack playerMeleeAttack;
    bool _isEnableMeleeAttack = true;
    engine::Handle<Pivot::PlayerColorSetter> playerColorSetter;
    Movement movement;
    std::string onFoodEatedSoundKey;
    engine::Handle<engine::ParticleSystem> levelUpParticle;
    engine::Handle<engine::Node> rageModeOn;
    engine::Handle<engine::Node> rageModeParticle;
    engine::Handle<engine::Node> rageModeOff;
    ENGINE_FIELDS(PlayerCtrl, modelTransform, hpTansform, arrowToPointPrefab, hpBarPrefab, playerAttack,
                  playerMeleeAttack, _isEnableMeleeAttack, playerColorSetter, movement, onFoodEatedSoundKey,
                  levelUpParticle, rageModeOn, rageModeParticle, rageModeOff)
};

}  // namespace Tarvenhold::Pivot
