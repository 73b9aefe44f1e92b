#pragma once

#include <memory>

#include "engine/content/fields.h"

namespace engine {
class Renderer;
}

namespace Oxa::inline Events {

/// A curve for one float property of a material.
struct MaterialPropertyEffect {
    void Init();
    /// From 0 at the start to 1 at the curve's last key.
    float ValueAt(float t) const { return floatCurve.Evaluate(Duration * t); }

    float Duration = 0;
    int PropertyHashID = 0;

    std::string effectName;
    std::string matPropertyName;
    engine::Curve floatCurve;
    ENGINE_FIELDS(MaterialPropertyEffect, effectName, matPropertyName, floatCurve)
};

/// A renderer with a material of its own, and the run that each of its properties belongs to.
class CustomRenderer {
public:
    explicit CustomRenderer(engine::Renderer& target);

    void SetFloat(int id, float value) const;
    void SetCoroutineOwner(int id, int coroutineID) { propertyToCoOwner[id] = coroutineID; }
    bool IsOwner(int id, int coroutineID) const { return propertyToCoOwner.ValueOr(id, kNoOwner) == coroutineID; }
    /// Frees every property that a run has had, and sets it to 0.
    void Reset();
    void DestroyMaterials() const;

private:
    static constexpr int kNoOwner = -1;

    engine::Handle<engine::Renderer> renderer;
    engine::OrderedMap<int, int> propertyToCoOwner;
};

/// Shared by a group and its runs, so that starting one copies nothing.
using CustomRenderers = std::shared_ptr<const std::vector<CustomRenderer*>>;

/// One run of an effect. It takes the property over from earlier runs, and writes to a renderer until it loses it.
class DoEffectContainer {
public:
    DoEffectContainer(int coroutineId, CustomRenderers cRenderers, const MaterialPropertyEffect& effect);

    /// True when the run is finished.
    bool DoUpdate();

private:
    float t = 0;
    int coroutineId;
    CustomRenderers cRenderers;
    const MaterialPropertyEffect* effect;
};

}  // namespace Oxa::inline Events
