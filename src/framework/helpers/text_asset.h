#pragma once

#include "engine/content/asset.h"

namespace Dravik {

/// An `.xml` file of the content.
class TextAsset final : public engine::Asset {
public:
    const std::string& Text() const { return text; }

private:
    void OnLoaded() override;

    std::string text;
};

}  // namespace Dravik
