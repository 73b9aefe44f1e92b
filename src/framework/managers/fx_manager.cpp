/*
 * Plays particle effects by key, with a pool of instances for each key. `Activate` has to fill the
 * table before `ShowFx` can find anything. A request then takes an instance that is not working,
 * or clones the original, moves it into place and switches its node on. `PartSysCtrl` plays the
 * system on enabling, counts down its duration and switches the node off again, ready for reuse.
 */
#include "framework/managers/fx_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace CorvelFramework {

using namespace engine;

void PartSysCtrl::Init(ParticleSystem& ps) {
    _ps = &ps;
    _duration = ps.Duration();
    // The component is added before it is given its system, so an earlier enabling found `_ps`
    // empty and did nothing; this call starts the first run.
    OnEnable();
}

void PartSysCtrl::OnEnable() {
    if (!_ps) return;
    _ps->Play();
    _timeLife = _duration;
}

void PartSysCtrl::OnDisable() {
    if (_ps) _ps->Stop();
}

void PartSysCtrl::Update() {
    // A spent timer stays at rest until the next `OnEnable` refills it.
    if (_timeLife <= 0) return;
    _timeLife -= Time::Delta();
    if (_timeLife <= 0) GetNode().SetActive(false);
}

void FxManager::Activate(const FxsData& dataSo) {
    _flag_activated = true;
    // `try_emplace` keeps the first entry of a key, so a repeated key or a second activation
    // leaves the existing effect and its pool alone.
    for (const FxData& entry : dataSo.Data())
        effects.try_emplace(entry.Key, Effect{entry.Fx, entry.UseOffset ? entry.Offset : Vec3()});
}

void FxManager::ShowFx(std::string_view type, Vec3 position, bool removeAudioSourceFromFx) {
    PlaceFx(type, position, removeAudioSourceFromFx);
}

void FxManager::ShowFx(std::string_view type, Vec3 position, Vec3 scale, bool removeAudioSourceFromFx) {
    if (Node* shown = PlaceFx(type, position, removeAudioSourceFromFx)) shown->SetLocalScale(scale);
}

Node* FxManager::PlaceFx(std::string_view type, Vec3 position, bool removeAudioSourceFromFx) {
    PartSysCtrl* instance = GetFx(type, removeAudioSourceFromFx);
    // The reason is already in the log by now, so callers just skip the effect.
    if (!instance) return nullptr;
    Node& node = instance->GetNode();
    // The lookup cannot miss, because `GetFx` returns an instance only for a key in the table. The
    // node is moved before it is activated, so a reused effect starts at its new place.
    node.SetPosition(position + effects.find(type)->second.offset);
    node.SetActive(true);
    return &node;
}

PartSysCtrl* FxManager::GetFx(std::string_view type, bool removeAudioSourceFromFx) {
    const auto found = effects.find(type);
    if (!_flag_activated) {
        Log::Warning("FxManager is not ACTIVATED!!!");
    } else if (found == effects.end()) {
        Log::Warning("'{}' Fx is not FOUND in collection", type);
    } else if (!found->second.original) {
        Log::Warning("'{}' Fx is NULL in collection", type);
    } else {
        return &TakeInstance(found->second, removeAudioSourceFromFx);
    }
    return nullptr;
}

PartSysCtrl& FxManager::TakeInstance(Effect& effect, bool removeAudioSourceFromFx) {
    for (const Handle<PartSysCtrl>& pooled : effect.pool) {
        // The handle is tested first, since a pooled instance may have been destroyed in the
        // meantime.
        if (pooled && !pooled->IsWorking()) return *pooled;
    }
    ParticleSystem& instance = *Instantiate(*effect.original);
    instance.GetNode().SetParent(&GetNode());
    if (auto* source = instance.GetComponent<AudioSource>(); source && removeAudioSourceFromFx) {
        source->Stop();  // it may have started with its object, and goes only at the frame's end
        source->Destroy();
    }
    // The pool keeps the handle, so later requests for this key can find the instance once it has
    // finished.
    PartSysCtrl& ctrl = *effect.pool.emplace_back(instance.GetNode().AddComponent<PartSysCtrl>());
    ctrl.Init(instance);
    return ctrl;
}

}  // namespace CorvelFramework
