#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/routine.h"
#include "sdk/parameters.h"

/// What the offline stand-ins have in common. None of them touches the network.
namespace sdk {

/// Logs `[sdk] service call name key=value ...`.
void LogCall(std::string_view service, std::string_view call, std::string_view name = {},
             const Parameters& values = {});

/// Runs a routine that outlasts scene changes; it is how a stand-in answers later.
void RunInBackground(engine::Routine routine);

/// A value of `remote-config.json` in the data folder, which plays the part of the servers.
std::optional<std::string> RemoteFileValue(std::string_view key);

}  // namespace sdk
