/*
 * Turns a local event's flags into switching the renderers of the skinned model on the same
 * object, and ignores events when there is no such model.
 */
#include "model/world/model_skin_events_component.h"

#include "engine/render/skinned_mesh_renderer.h"

namespace Tarvenhold {

void ModelSkinEventsComponent::OnInitialize() {
    modelSkin = GetComponent<Oxa::IModelSkin>();
    if (modelSkin) modelSkin->Init();
}

void ModelSkinEventsComponent::OnLocalEventRecieved(ModelSkinEventContainer& container) {
    if (!modelSkin) return;
    // Hiding is tested before showing, so HideThenShow, 3, which holds both bits, runs both and
    // ends shown.
    if (container.Has(ModelSkinEventContainer::Actions::HideRenderers)) SetRenderersEnabled(false);
    if (container.Has(ModelSkinEventContainer::Actions::ShowRenderers)) SetRenderersEnabled(true);
}

void ModelSkinEventsComponent::SetRenderersEnabled(bool on) {
    for (int slot = 0; slot < modelSkin->SkinTypesCount(); ++slot) {
        Oxa::SkinRenderer worn;
        // A slot with a skin is asked for that skin's renderer, a slot without one for its
        // default.
        const bool found = modelSkin->HasSkin(slot) ? modelSkin->TryGetEquipedRenderer(slot, worn)
                                                    : modelSkin->TryGetDefaultRenderer(slot, worn);
        if (found && worn) worn->SetEnabled(on);

        modelSkin->GetSubRenderers(slot, subRenderers, true);
        for (const Oxa::SkinRenderer& renderer : subRenderers) {
            if (renderer) renderer->SetEnabled(on);
        }
    }
}

}  // namespace Tarvenhold
