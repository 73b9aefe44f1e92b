/*
 * Turns a remote value's text into the variant alternative that its declared type selects, so a
 * later comparison of two results checks type and content together.
 */
#include "services/remote_config/remote_config_entry.h"

#include "engine/storage/parse.h"

namespace Vinteral {

std::optional<RemoteConfigValue> ParseRemoteValue(const std::string& text, RemoteConfigType type) {
    switch (type) {
        case RemoteConfigType::Int: return engine::ParseText<int>(text);
        case RemoteConfigType::String: return text;
        case RemoteConfigType::Float: return engine::ParseText<float>(text);
        case RemoteConfigType::Bool: return engine::ParseText<bool>(text);
    }
    return std::nullopt;
}

}  // namespace Vinteral
