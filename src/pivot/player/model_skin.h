#pragma once

#include "engine/content/fields.h"
#include "engine/core/enum.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Tarvenhold::Pivot {

/// A skin that the player wears in one stage.
struct ModelSkin {
    /// A slot of the model's skin enumeration.
    engine::AnyEnum type;
    bool isSub = false;
    /// Put on when the stage transition ends, not when it starts.
    bool isWaitEnd = false;
    engine::Handle<engine::SkinnedMeshRenderer> skinPrefab;
    ENGINE_FIELDS(ModelSkin, type, isSub, isWaitEnd, skinPrefab)
};

}  // namespace Tarvenhold::Pivot
