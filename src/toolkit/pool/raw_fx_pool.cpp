/*
 * Reuses particle effects, grouped by the instance id of their template. A spawn wakes the first
 * inactive copy or instantiates a new one under the pool's node, then adds it to activeParticles
 * to be watched. LateUpdate goes through that list a few entries a frame and switches off what has
 * stopped playing, which is what lets FirstResting find it again.
 */
#include "toolkit/pool/raw_fx_pool.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "toolkit/pool/pools_master.h"

namespace Oxa::inline Pool {

using namespace engine;

void RawFXPool::Initialize() {
    // The flag is set before the base registers the instance. The qualified call skips this
    // class's own OnCreate, which would only lead back here.
    if (!std::exchange(isInited, true)) SingletonComponent::OnCreate();
}

Handle<Node> RawFXPool::SpawnParticle(Effect reference, Vec3 pos, Quat rot) {
    if (!reference) return nullptr;
    ParticleSystem* effect = FirstResting(reference->InstanceId());
    if (effect) {
        effect->GetNode().SetActive(true);
        effect->GetNode().SetPositionAndRotation(pos, rot);
    } else {
        effect = Instantiate(*reference, pos, rot, &GetNode());
        itemsPool[reference->InstanceId()].emplace_back(effect);
    }
    // An effect that plays on enable was already started by the activation or the instantiation
    // above.
    if (!effect->PlaysOnEnable()) effect->Play();
    activeParticles.emplace_back(effect);
    return &effect->GetNode();
}

ParticleSystem* RawFXPool::FirstResting(int prefabID) {
    std::vector<Effect>& effects = itemsPool[prefabID];
    // Copies destroyed elsewhere leave empty handles, which must go before the search below looks
    // at their nodes.
    std::erase(effects, nullptr);
    const auto found = std::ranges::find_if(effects, [](const Effect& each) { return !each->GetNode().IsActive(); });
    return found == effects.end() ? nullptr : found->Get();
}

Handle<Node> RawFXPool::UniversalSpawnParticle(Effect reference, Vec3 pos, Quat rot) {
    IPoolableItem* item = reference ? reference->GetComponent<IPoolableItem>() : nullptr;
    // A missing template also takes this path, and SpawnParticle answers it with nothing.
    if (!item) return SpawnParticle(reference, pos, rot);
    return PoolsMaster::Instance().GetPool(*item)->GetItem(*item, pos, rot)->Transform();
}

void RawFXPool::PrespawnParticles(Effect reference, int count) {
    for (int i = 0; i < count; ++i) {
        ParticleSystem* effect = Instantiate(*reference, &GetNode());
        // An inactive node is the mark of a resting copy, so the next spawn of this template takes
        // this one.
        effect->GetNode().SetActive(false);
        itemsPool[reference->InstanceId()].emplace_back(effect);
    }
}

void RawFXPool::ReturnAllToPool() {
    StopAllRoutines();
    // By index: a component beside an effect may spawn another as it is disabled.
    for (std::size_t record = 0; record < itemsPool.size(); ++record) {
        // The list is looked up again at each use, because a spawn during the loop may add a
        // record and move the lists.
        const auto effects = [&]() -> std::vector<Effect>& { return itemsPool.At(record).second; };
        std::erase(effects(), nullptr);
        for (std::size_t i = 0; i < effects().size(); ++i) effects()[i]->GetNode().SetActive(false);
    }
}

void RawFXPool::LateUpdate() {
    if (activeParticles.empty()) return;
    listIndex = std::min(listIndex, activeParticles.size() - 1);
    // Spreads the work over frames: with 25 effects, a limit of 10 and nothing to remove, a full
    // round takes three frames, so a stopped effect may wait a little before it is taken back.
    for (int checks = std::min<int>(maxChecksPerFrame, std::ssize(activeParticles)); checks > 0; --checks) {
        // A copy of the handle, since the erase below removes the element that it came from.
        const Effect effect = activeParticles[listIndex];
        if (!effect || !effect->IsPlaying()) {
            activeParticles.erase(activeParticles.begin() + listIndex);
            if (effect) TakeBack(effect->GetNode());
        }
        if (activeParticles.empty()) return;
        listIndex = (listIndex + 1) % activeParticles.size();
    }
}

void RawFXPool::TakeBack(Node& effect) {
    effect.SetActive(false);
    // The user of the effect may have attached it to another node, so it comes home and does not
    // share that node's fate.
    effect.SetParent(&GetNode());
}

PoolDebugInfo RawFXPool::GetDebugInfo() const {
    PoolDebugInfo info{PoolsMaster::RawFXName};
    for (const auto& [prefabID, effects] : itemsPool) {
        for (const Effect& effect : effects) {
            // Counts by playing, not by active node; destroyed copies are left out.
            if (effect) ++(effect->IsPlaying() ? info.active : info.inactive);
        }
    }
    return info;
}

}  // namespace Oxa::inline Pool
