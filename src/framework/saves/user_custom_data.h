#pragma once

#include "engine/storage/stored.h"

namespace CorvelFramework {

/// The user record that every module is handed. It is empty: the editions keep their progress elsewhere.
struct UserCustomData final {
    ENGINE_STORED("UserCustomData")
};

}  // namespace CorvelFramework
