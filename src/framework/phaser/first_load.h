#pragma once

#include "engine/core/handle.h"

/// Lets an object of the first scene keep the first level from loading until the services that it needs are there.
/// The loading screen shows meanwhile.
namespace CorvelFramework::FirstLoad {

/// Lasts until it is released or its holder is gone.
void Hold(const engine::Tracked& holder);
void Release(const engine::Tracked& holder);
bool IsHeld();

}  // namespace CorvelFramework::FirstLoad
