#pragma once

#include <cstdint>

#include "engine/core/delegate.h"
#include "toolkit/singleton/singleton_component.h"
#include "toolkit/update_type.h"

namespace Oxa {

/// Runs subscribed actions at each step, by order from 0 to 255, and within an order as they were subscribed:
/// `FrameUpdates::Subscribe(UpdateType::FixedUpdate, 1, {this, &Ant::Tick})`.
/// Changes made during a dispatch wait for its end. An action whose owner is gone drops out by itself.
/// Nothing runs without this component, which the first scene holds; its start drops all earlier subscriptions.
class FrameUpdates final : public SingletonComponent<FrameUpdates> {
public:
    /// An action that is already in this kind of step moves to the new order.
    static void Subscribe(UpdateType updateType, std::uint8_t order, const engine::Action& callback);
    /// From all three kinds of step.
    static void Unsubscribe(const engine::Action& callback);
    /// Drops every subscription at once and ends a running dispatch. Changes that are waiting still follow.
    static void Reset();

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
};

}  // namespace Oxa
