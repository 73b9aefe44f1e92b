#pragma once

// All that the model knows of the edition being played. Both interfaces are services: the edition registers its
// object under the interface as well as under its own class.
namespace engine::ui {
class Joystick;
}

namespace Tarvenhold {

class IEntityLevel;
class StatsComparer;

/// The player's model.
class IPlayerContext {
public:
    virtual ~IPlayerContext() = default;

    virtual StatsComparer& PlayerStats() = 0;
    virtual IEntityLevel& PlayerEntityLevel() = 0;
    /// For an edition that keeps the joystick here and not in the services.
    virtual engine::ui::Joystick* PlayerJoystick() const { return nullptr; }
};

/// Tells which stage is being played. Only an edition with tiers has one.
class IStageIndexSource {
public:
    virtual ~IStageIndexSource() = default;

    virtual int CurrStageIndex() const = 0;
};

/// The player context's joystick, or else the registered one, or null.
engine::ui::Joystick* FindJoystick();

}  // namespace Tarvenhold
