#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/core/enum.h"
#include "model/enums.h"

namespace Tarvenhold::Pivot {

/// On a booster's hub, where content raises `PickUp` and `Leave`. The offer window's hub uses them too.
enum class BoosterEvents { OnShow, PickUp, OnHide, Leave };
ENGINE_ENUM(BoosterEvents, OnShow, PickUp, OnHide, Leave)

/// Tells the game screen how a boost stands. An inactive one needs only its id.
struct BoosterState {
    /// An object's instance id, or one from `engine::NewInstanceId`.
    int instanceID = 0;
    bool isBoostActive = false;
    StatType statType = StatType::Hp;
    float duration = 0;
    float timeLeft = 0;
};

/// Opens the booster offer window.
struct BoosterOfferRequest {
    /// Told whether the offer was accepted.
    engine::Delegate<void(bool)> requestResultCallback;
    StatType statType = StatType::Hp;
    std::string description;
    float duration = 0;
    bool isFreeOffer = false;
};

}  // namespace Tarvenhold::Pivot
