#pragma once

#include "engine/scene/node.h"

namespace Oxa::TransformEx {

/// Sets the local scale so that the world scale becomes the target. When no finite one can, it warns and sets nothing.
void SetWorldScale(engine::Node& transform, engine::Vec3 targetScale);
/// The same for x and y only.
void SetWorldScale(engine::Node& transform, engine::Vec2 targetScale);

}  // namespace Oxa::TransformEx
