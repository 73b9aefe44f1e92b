#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sdk {

/// The named values of an event, as text, in the order they were given.
using Parameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace sdk
