#pragma once

#include "engine/core/enum.h"

// Save files hold these numbers: never renumber them.
namespace Tarvenhold {

enum class CurrencyType { Soft, Hard };
ENGINE_ENUM(CurrencyType, Soft, Hard)

enum class GameplayResourceType { Medicine, GreenSlime, GasMask, Fuel, Wood, Stone, Iron, Chip, Battery, Human, Meat };
ENGINE_ENUM(GameplayResourceType, Medicine, GreenSlime, GasMask, Fuel, Wood, Stone, Iron, Chip, Battery, Human, Meat)

enum class KeyItemType { Key, Map };
ENGINE_ENUM(KeyItemType, Key, Map)

enum class StatType {
    Hp,
    MoveSpeed,
    Capacity,
    SizeInStorage,
    Damage,
    AtkDelayInSeconds,
    AtkRadius,
    TentaclesCount,
    MaxTentaclesPerTarget,
    RunAwaySpeed,
    HpRegenAmount,
    /// Seconds between two heals.
    HpRegenRate,
    /// Seconds without healing after damage.
    HpNoRegenDelayOnDamaged,
    RespawnDelay,
    RageDuration,
    CurrencyReducer = 20,
    ExpReducer,
};
ENGINE_ENUM(StatType, Hp, MoveSpeed, Capacity, SizeInStorage, Damage, AtkDelayInSeconds, AtkRadius, TentaclesCount,
            MaxTentaclesPerTarget, RunAwaySpeed, HpRegenAmount, HpRegenRate, HpNoRegenDelayOnDamaged, RespawnDelay,
            RageDuration, CurrencyReducer, ExpReducer)

/// `Base` holds amounts, `Percent` fractions of the base (0.1 adds a tenth), and `Total` the result.
enum class StatLayerType { Base, Percent, Total = 1000 };
ENGINE_ENUM(StatLayerType, Base, Percent, Total)

/// Which of the number format's two digit counts applies.
enum class IncNumFormat { Clean, Fractional, CleanUntil_1000, CleanUntil_10000 };
ENGINE_ENUM(IncNumFormat, Clean, Fractional, CleanUntil_1000, CleanUntil_10000)

/// Local events of a converter structure.
enum class OnStructureEvents { OnConvert_Enter, OnConvert_Exit };
ENGINE_ENUM(OnStructureEvents, OnConvert_Enter, OnConvert_Exit)

}  // namespace Tarvenhold
