#pragma once

#include "engine/scene/component.h"

namespace CorvelFramework {

class GameData;

/// The entry object, in each edition's first scene: starts the phase machine.
class Master final : public engine::Component {
private:
    void OnCreate() override;
    void Start() override;
    void OnApplicationQuit() override;

    engine::Handle<GameData> _gameData;
    ENGINE_FIELDS(Master, _gameData)
};

}  // namespace CorvelFramework
