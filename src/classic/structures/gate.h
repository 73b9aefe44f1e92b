#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"

namespace engine {
class WorldText;
}

namespace Tarvenhold::Classic {

class PlayerLevel;

/// A barrier that opens at a level of the player's, or, when it is no auto gate, by code alone.
class Gate final : public engine::Component {
public:
    bool IsOpen() const { return isOpen; }
    /// Forced, the barrier jumps to its place.
    void SetOpen(bool force);
    void SetClosed(bool force);
    /// It opens when the camera has come to it.
    void SetOpenByGatesCtrl();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { FixedUpdate(); }
    void FixedUpdate() override;

    void OnLevelChanged(int level) { Evaluate(level, false); }
    void Evaluate(int level, bool initial);
    void UpdateTextVisibility() const;
    engine::Vec3 ModelPositionAt(float height) const;
    void HideOpenModel() const;

    bool isOpen = false;
    engine::Handle<PlayerLevel> playerLevelCtrl;

    bool isAutoGate = true;
    /// As the player reads it: counted from 1.
    int openAtLevel = 0;
    engine::Handle<engine::Node> model;
    float openTime = 0;
    float closeTime = 0;
    float openY = 0;
    float closeY = 0;
    bool disableOnOpen = false;
    engine::Handle<engine::WorldText> levelReqText;
    std::string textFormat = "Level {0} \r\nRequired!";
    ENGINE_FIELDS(Gate, isAutoGate, openAtLevel, model, openTime, closeTime, openY, closeY, disableOnOpen, levelReqText,
                  textFormat)
};

}  // namespace Tarvenhold::Classic
