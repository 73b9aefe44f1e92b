#pragma once

#include <vector>

#include "model/saving/save_load_manager.h"

namespace Tarvenhold {

/// The keys of `data.s` that the model's own saved objects write in both editions, the tutorials of the content
/// included.
std::vector<SaveLoadManager::KnownKey> ModelSaveKeys();

}  // namespace Tarvenhold
