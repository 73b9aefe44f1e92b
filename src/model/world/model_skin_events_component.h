#pragma once

#include "events/local/les_listener_base.h"
#include "toolkit/skins/model_skin.h"

namespace Tarvenhold {

struct ModelSkinEventContainer final : Oxa::LESContainerBase {
    /// Bit flags.
    enum class Actions { None = 0, ShowRenderers = 1, HideRenderers = 2, HideThenShow = 3 };
    ENGINE_NESTED_ENUM(Actions, None, ShowRenderers, HideRenderers, HideThenShow)

    bool Has(Actions flag) const { return (static_cast<int>(actions) & static_cast<int>(flag)) != 0; }

    Actions actions = Actions::None;
    ENGINE_FIELDS(ModelSkinEventContainer, actions)
};

/// Shows or hides all that the skinned model on its object wears, on an event.
class ModelSkinEventsComponent final : public Oxa::LESListenerBase<ModelSkinEventContainer> {
private:
    void OnInitialize() override;
    void OnLocalEventRecieved(ModelSkinEventContainer& container) override;
    void SetRenderersEnabled(bool on);

    engine::Handle<Oxa::IModelSkin> modelSkin;
    std::vector<Oxa::SkinRenderer> subRenderers;
};

}  // namespace Tarvenhold
