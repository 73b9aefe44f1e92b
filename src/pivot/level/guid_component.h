#pragma once

#include <string>

#include "engine/content/fields.h"
#include "engine/scene/component.h"

namespace Tarvenhold::Pivot {

/// A template's identity as text: the preference key of how many of its kind were eaten.
class GUIDComponent final : public engine::Component {
public:
    const std::string& PrefabGUID() const { return guid; }

private:
    std::string guid;
    ENGINE_FIELDS(GUIDComponent, guid)
};

}  // namespace Tarvenhold::Pivot
