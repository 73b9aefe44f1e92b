#pragma once

#include "events/local/components/material_effects.h"
#include "events/local/les_listener_base.h"

namespace Oxa::inline Events {

struct ModelMatEventContainer final : LESContainerBase {
    /// Play the curve, or jump to its end or its start.
    enum class PlayType { Play01, Set1, Set0 };
    ENGINE_NESTED_ENUM(PlayType, Play01, Set1, Set0)

    struct IdToListData {
        /// 0 is the component's `renderersList`; its `rendererGroups` count from 1.
        int groupId = 0;
        PlayType playType = PlayType::Play01;
        ENGINE_FIELDS(IdToListData, groupId, playType)
    };

    struct IdToEffectData {
        /// The place in the component's `effectsList`.
        int effectId = 0;
        std::vector<IdToListData> renderersListIds = std::vector<IdToListData>(1);
        ENGINE_FIELDS(IdToEffectData, effectId, renderersListIds)
    };

    std::vector<IdToEffectData> effectsList;
    ENGINE_FIELDS(ModelMatEventContainer, effectsList)
};

/// Runs float properties of an actor's materials along curves on events: a flash, a fade, a glow.
class LES_MaterialProperty final : public LESListenerBase<ModelMatEventContainer> {
public:
    using PlayType = ModelMatEventContainer::PlayType;
    using Renderers = std::vector<engine::Handle<engine::Renderer>>;

    struct RenderersPack {
        std::string groupName;
        Renderers renderersList;
        ENGINE_FIELDS(RenderersPack, groupName, renderersList)
    };

    /// The first write comes with the next update.
    void RunEffect(CustomRenderers cRenderers, int effectId);
    void RunEffect(engine::Renderer& renderer, int effectId);
    /// Changes no owner, so a run that is under way overwrites the value.
    void ForceSetStateByTime(const CustomRenderers& cRenderers, int effectId, float t) const;
    /// The values written so far stay.
    void StopAllEffects() { activeEffects.clear(); }
    void ResetCustomRenderers();
    CustomRenderers GetCRenderersList(const Renderers& renderers);

private:
    static constexpr int MaxCoroutineIDs = std::numeric_limits<int>::max() - 100;

    void OnInitialize() override;
    void OnLocalEventRecieved(ModelMatEventContainer& container) override;
    void Update() override;
    void OnDisable() override { StopAllEffects(); }
    void OnDestroy() override;

    void InitRendererGroups();
    CustomRenderer& GetCustomRenderer(engine::Renderer& renderer);
    void Apply(int effectId, const ModelMatEventContainer::IdToListData& target);
    bool HasEffect(int effectId) const { return effectId >= 0 && effectId < std::ssize(effectsList); }
    int GetNextCoroutineID();

    int m_nextCoroutineID = 0;
    engine::OrderedMap<engine::Handle<engine::Renderer>, std::unique_ptr<CustomRenderer>> redererToCustomRenderer;
    std::vector<CustomRenderers> groupToCRenderers;
    std::vector<DoEffectContainer> activeEffects;

    std::vector<MaterialPropertyEffect> effectsList;
    Renderers renderersList;
    std::vector<RenderersPack> rendererGroups;
    ENGINE_FIELDS(LES_MaterialProperty, effectsList, renderersList, rendererGroups)
};

}  // namespace Oxa::inline Events
