#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);

/// Skips white space. Throws StorageError when the text is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace engine
