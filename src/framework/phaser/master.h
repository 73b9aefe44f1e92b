#pragma once

#include "engine/scene/component.h"

namespace CorvelFramework {

class GameData;

/// The entry object, in each edition's first scene: starts the phase machine.
class Master final : public engine::Component {
public:
    /// The template that the phase machine is made from.
    static constexpr std::string_view kPhaserTemplate = "Phaser";

private:
    void OnLoaded() const override;
    void OnCreate() override;
    void Start() override;
    void OnApplicationQuit() override;

    engine::Handle<GameData> _gameData;
    ENGINE_FIELDS(Master, _gameData)
};

}  // namespace CorvelFramework
