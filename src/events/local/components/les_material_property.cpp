/*
 * Drives float material properties, either as runs advanced in each update or as values written at
 * once. Initialization builds one list of renderer records per group and prepares the effects;
 * events then pick an effect and a group by index. The records belong to `redererToCustomRenderer`
 * and the groups merely point at them, so a renderer in several groups shares one record. Runs end
 * by themselves in `Update`, or together when the component is disabled.
 */
#include "events/local/components/les_material_property.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"

using namespace engine;

namespace Oxa::inline Events {

namespace {

constexpr std::size_t kExpectedRuns = 8;

}  // namespace

void LES_MaterialProperty::OnInitialize() {
    activeEffects.reserve(kExpectedRuns);
    InitRendererGroups();
    for (MaterialPropertyEffect& effect : effectsList) effect.Init();
}

void LES_MaterialProperty::InitRendererGroups() {
    // The component's own list must come first to get index 0. With two packs the valid ids are 0
    // to 2.
    groupToCRenderers = {GetCRenderersList(renderersList)};
    for (const RenderersPack& pack : rendererGroups) groupToCRenderers.push_back(GetCRenderersList(pack.renderersList));
}

CustomRenderers LES_MaterialProperty::GetCRenderersList(const Renderers& renderers) {
    const auto records = std::make_shared<std::vector<CustomRenderer*>>();
    for (const Handle<Renderer>& renderer : renderers) {
        // Empty handles are left out, so a list may be shorter than its input or empty, but the
        // returned pointer is never null.
        if (renderer) records->push_back(&GetCustomRenderer(*renderer));
    }
    return records;
}

CustomRenderer& LES_MaterialProperty::GetCustomRenderer(Renderer& renderer) {
    // `operator[]` adds an empty slot for a renderer seen for the first time, which the next line
    // fills. Records are held by `unique_ptr`, so the raw pointers in the groups stay good when
    // the map grows.
    std::unique_ptr<CustomRenderer>& record = redererToCustomRenderer[&renderer];
    if (!record) record = std::make_unique<CustomRenderer>(renderer);
    return *record;
}

void LES_MaterialProperty::OnLocalEventRecieved(ModelMatEventContainer& container) {
    for (const auto& entry : container.effectsList) {
        for (const auto& target : entry.renderersListIds) Apply(entry.effectId, target);
    }
}

void LES_MaterialProperty::Apply(int effectId, const ModelMatEventContainer::IdToListData& target) {
    if (target.groupId < 0 || target.groupId >= std::ssize(groupToCRenderers)) {
        return Log::Warning("Something went wrong. While execute event in ModelMaterialComponent");
    }
    const CustomRenderers& group = groupToCRenderers[target.groupId];
    switch (target.playType) {
        case PlayType::Play01: RunEffect(group, effectId); break;
        case PlayType::Set1: ForceSetStateByTime(group, effectId, 1); break;
        case PlayType::Set0: ForceSetStateByTime(group, effectId, 0); break;
    }
}

void LES_MaterialProperty::RunEffect(CustomRenderers cRenderers, int effectId) {
    if (!HasEffect(effectId)) return Log::Warning("Can't start effect with {}", effectId);
    activeEffects.emplace_back(GetNextCoroutineID(), std::move(cRenderers), effectsList[effectId]);
}

void LES_MaterialProperty::RunEffect(Renderer& renderer, int effectId) {
    RunEffect(GetCRenderersList({&renderer}), effectId);
}

void LES_MaterialProperty::ForceSetStateByTime(const CustomRenderers& cRenderers, int effectId, float t) const {
    // Unlike `RunEffect`, this passes over an id out of range without a warning.
    if (!HasEffect(effectId)) return;
    const MaterialPropertyEffect& effect = effectsList[effectId];
    const float value = effect.ValueAt(t);
    for (const CustomRenderer* renderer : *cRenderers) renderer->SetFloat(effect.PropertyHashID, value);
}

int LES_MaterialProperty::GetNextCoroutineID() {
    // Returns the current id and stores the next. The id after `MaxCoroutineIDs - 1` is 0, and the
    // limit lies below the largest `int`, so the addition can't overflow.
    return std::exchange(m_nextCoroutineID, (m_nextCoroutineID + 1) % MaxCoroutineIDs);
}

void LES_MaterialProperty::Update() {
    for (auto run = activeEffects.begin(); run != activeEffects.end();) {
        // `DoUpdate` returns true when the run is to be removed. `erase` already yields the
        // following run, so the iterator advances only when the run stays.
        run = run->DoUpdate() ? activeEffects.erase(run) : run + 1;
    }
}

void LES_MaterialProperty::ResetCustomRenderers() {
    for (const auto& [renderer, record] : redererToCustomRenderer) record->Reset();
}

void LES_MaterialProperty::OnDestroy() {
    for (const auto& [renderer, record] : redererToCustomRenderer) record->DestroyMaterials();
}

}  // namespace Oxa::inline Events
