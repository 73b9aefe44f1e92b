#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Keeps the models on its node and below it readable behind what stands in front of them: their hidden parts are
/// drawn over it in one flat colour. For the one or two things that a player must never lose from sight.
class Silhouette final : public Component {
public:
    Color GetColor() const { return color; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Color color{1, 1, 1};
    ENGINE_FIELDS(Silhouette, color)
};

}  // namespace engine
