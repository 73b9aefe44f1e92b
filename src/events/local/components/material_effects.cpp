/*
 * Plays a curve on one float property of a group of renderers. `Init` has to come first, as a run
 * reads the length and property id it stores. A run marks itself as the property's owner in its
 * renderers; a later run overwrites the mark, and `DoUpdate` then skips them.
 */
#include "events/local/components/material_effects.h"

#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "toolkit/utils/animation_curve_ex.h"

using namespace engine;

namespace Oxa::inline Events {

void MaterialPropertyEffect::Init() {
    Duration = AnimationCurveEx::GetMaxTime(floatCurve);
    PropertyHashID = Material::PropertyId(matPropertyName);
}

CustomRenderer::CustomRenderer(Renderer& target) : renderer(&target) {
    target.OwnMaterial();  // copied now, so that the first hit costs nothing
}

void CustomRenderer::SetFloat(int id, float value) const {
    if (renderer) renderer->OwnMaterial().SetFloat(id, value);
}

void CustomRenderer::Reset() {
    for (auto& [id, owner] : propertyToCoOwner) {
        owner = kNoOwner;
        SetFloat(id, 0);
    }
}

void CustomRenderer::DestroyMaterials() const {
    if (renderer) renderer->DestroyOwnMaterial();
}

// Keeps only a pointer to `effect`, which must outlive the run.
DoEffectContainer::DoEffectContainer(int coroutineId, CustomRenderers cRenderers, const MaterialPropertyEffect& effect)
    : coroutineId(coroutineId), cRenderers(std::move(cRenderers)), effect(&effect) {
    for (CustomRenderer* renderer : *this->cRenderers) renderer->SetCoroutineOwner(effect.PropertyHashID, coroutineId);
}

bool DoEffectContainer::DoUpdate() {
    const float value = effect->ValueAt(t);
    bool ownsAny = false;
    for (const CustomRenderer* renderer : *cRenderers) {
        if (!renderer->IsOwner(effect->PropertyHashID, coroutineId)) continue;
        renderer->SetFloat(effect->PropertyHashID, value);
        ownsAny = true;
    }
    // Checked after writing: with a `Duration` of 0.5 and steps of 0.2, `t` goes 0, 0.4, 0.8, 1.2,
    // and the fourth update finishes. A `Duration` of 0 ends here, before the division.
    if (!ownsAny || t >= 1 || effect->Duration <= 0) return true;
    t += Time::Delta() / effect->Duration;
    return false;
}

}  // namespace Oxa::inline Events
