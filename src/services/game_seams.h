#pragma once

/// What the services need of an edition. It registers each in `ServicesStorage` under the interface's own type, and
/// the services do without one that is absent.
namespace Vinteral {

/// The player's context, for the rewarded ads' events.
class IPlayerLevelSource {
public:
    virtual ~IPlayerLevelSource() = default;
    /// From 0.
    virtual int StoredLevel() const = 0;
};

/// The player, for the debug keys.
class IDebugPlayer {
public:
    virtual ~IDebugPlayer() = default;
    virtual void AddExp_Debug(float value) = 0;
};

/// The play scene's module, for the debug keys.
class IDebugLevels {
public:
    virtual ~IDebugLevels() = default;
    virtual void LevelUpHandler() = 0;
    virtual void LevelDownHandler() = 0;
};

}  // namespace Vinteral
