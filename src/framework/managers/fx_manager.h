#pragma once

#include <map>

#include "engine/content/asset.h"
#include "engine/render/particle_system.h"
#include "framework/helpers/singletons.h"

namespace CorvelFramework {

struct FxData {
    std::string Key;
    engine::Handle<engine::ParticleSystem> Fx;
    bool UseOffset = false;
    engine::Vec3 Offset;
    ENGINE_FIELDS(FxData, Key, Fx, UseOffset, Offset)
};

/// The effects that `FxManager` shows, by key.
class FxsData final : public engine::Asset {
public:
    const std::vector<FxData>& Data() const { return _data; }

private:
    std::vector<FxData> _data;
    ENGINE_FIELDS(FxsData, _data)
};

/// Plays an effect whenever its object is activated, and deactivates the object when the effect is through.
class PartSysCtrl final : public engine::Component {
public:
    void Init(engine::ParticleSystem& ps);
    bool IsWorking() const { return GetNode().IsActive(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Handle<engine::ParticleSystem> _ps;
    float _duration = 0;
    float _timeLife = 0;
};

/// Shows particle effects by key, reusing those that have finished.
class FxManager final : public Dravik::SceneSingleton<FxManager> {
public:
    /// Of two entries with one key the first counts.
    void Activate(const FxsData& dataSo);

    void ShowFx(std::string_view type, engine::Vec3 position, bool removeAudioSourceFromFx = false);
    void ShowFx(std::string_view type, engine::Vec3 position, engine::Vec3 scale, bool removeAudioSourceFromFx = false);
    /// Gives the instance shown; null, with a warning, when there is nothing to show.
    engine::Node* PlaceFx(std::string_view type, engine::Vec3 position, bool removeAudioSourceFromFx = false);
    /// A finished instance, or else a new one; null, with a warning, when the key gives none.
    PartSysCtrl* GetFx(std::string_view type, bool removeAudioSourceFromFx = false);

private:
    struct Effect {
        engine::Handle<engine::ParticleSystem> original;
        engine::Vec3 offset;
        std::vector<engine::Handle<PartSysCtrl>> pool;
    };

    PartSysCtrl& TakeInstance(Effect& effect, bool removeAudioSourceFromFx);

    std::map<std::string, Effect, std::less<>> effects;
    bool _flag_activated = false;
};

}  // namespace CorvelFramework
