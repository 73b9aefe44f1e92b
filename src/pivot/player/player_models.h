/*
 * Gives the player's three bodies one shared implementation of IPlayerModelSkin. The template base
 * answers the interface from fields filled by content, and its parameter, an enum of limbs, names
 * the skin slots. The models differ by that enum and by class; NormalVenomeModel alone adds set-up
 * of its own.
 */
#pragma once

#include "events/local/les_aggregator.h"
#include "pivot/player/player_model_skin.h"
#include "toolkit/skins/model_skin_component.h"

namespace Tarvenhold {
class VenomeModelCtrl;
}

namespace Tarvenhold::Pivot {

/// Base of the player's models, each with skin slots of its own.
template <class TSkinType>
class PlayerVosselModelBase : public Oxa::ModelSkinComponent<TSkinType>, public IPlayerModelSkin {
public:
    engine::Node& Transform() const override { return this->GetNode(); }
    engine::Handle<engine::Node> OverrideTentaclesRoot() const override { return overrideTentaclesRoot; }
    engine::Handle<PlayerTargetsDetector> MeleeEnemiesTrigger() const override { return meleeEnemiesTrigger; }
    // The return type is qualified because this method's name hides the struct's name inside the
    // class.
    const Pivot::GrowAnimSettings& GrowAnimSettings() const override { return growAnimSettings; }
    // Looked up on the model's own node at each call, and null if there is no hub there.
    Oxa::LESAggregator* LESAggregator() const override { return this->template GetComponent<Oxa::LESAggregator>(); }
    // Depends on the template argument alone, so two classes sharing a limb enum would give the
    // same answer.
    std::type_index EnumSkinType() const override { return typeid(TSkinType); }
    // The class is polymorphic, so this gives the concrete class, such as BacteriaModel, and not
    // the template base.
    std::type_index ModelClassType() const override { return typeid(*this); }
    bool UseAutoRotate() const override { return useAutoRotate; }
    void InitModel() override {}

private:
    engine::Handle<PlayerTargetsDetector> meleeEnemiesTrigger;
    engine::Handle<engine::Node> overrideTentaclesRoot;
    bool useAutoRotate = true;
    Pivot::GrowAnimSettings growAnimSettings;
    ENGINE_FIELDS(PlayerVosselModelBase, meleeEnemiesTrigger, overrideTentaclesRoot, useAutoRotate, growAnimSettings)
};

enum class BacteriaLimbType { Body };
ENGINE_ENUM(BacteriaLimbType, Body)

/// The single floating cell.
class BacteriaModel final : public PlayerVosselModelBase<BacteriaLimbType> {};

// Has the same single slot as BacteriaLimbType but is a type of its own, so EnumSkinType tells the
// two models apart.
enum class BabyVenomeLimbType { Body };
ENGINE_ENUM(BabyVenomeLimbType, Body)

/// The hopping jelly.
class BabyVenomeModel final : public PlayerVosselModelBase<BabyVenomeLimbType> {};

enum class NormalVenomeLimbType {
    Core,
    Tentacle_1,
    Tentacle_2,
    Tentacle_3,
    Tentacle_4,
    Tentacle_5,
    Tentacle_6,
    Tentacle_7,
    Tentacle_8,
};
ENGINE_ENUM(NormalVenomeLimbType, Core, Tentacle_1, Tentacle_2, Tentacle_3, Tentacle_4, Tentacle_5, Tentacle_6,
            Tentacle_7, Tentacle_8)

/// The body on eight legs.
class NormalVenomeModel final : public PlayerVosselModelBase<NormalVenomeLimbType> {
public:
    void InitModel() override;

private:
    // InitModel uses it unchecked, so content has to fill it.
    engine::Handle<VenomeModelCtrl> modelCtrl;
    ENGINE_FIELDS(NormalVenomeModel, modelCtrl)
};

}  // namespace Tarvenhold::Pivot
