#pragma once

#include <memory>
#include <string_view>

#include "engine/content/asset.h"

namespace engine {

enum class Blend { opaque, alpha, additive };
ENGINE_ENUM(Blend, opaque, alpha, additive)

/// How a mesh's own colours are finished. Renderers with different materials still share draw calls, unless they
/// differ in blending, sidedness, or in having gloss or a fill below 1 at all.
class Material final : public Asset {
public:
    struct Values {
        /// Multiplies the shapes that take a tint.
        Color color;
        float alpha = 1;
        /// How far the whole model is washed over with `flashColor`.
        float flash = 0;
        Color flashColor;
        /// 1 ignores the light.
        float glow = 0;
        float rim = 0.12f;
        float gloss = 0;
        /// How much of the length of tubes and bone chains shows.
        float fill = 1;
        Blend blend = Blend::opaque;
        bool fog = true;
        ENGINE_FIELDS(Values, color, alpha, flash, flashColor, glow, rim, gloss, fill, blend, fog)
    };

    /// The floats are "_Alpha", "_Flash", "_Glow", "_Rim", "_Gloss" and "_Fill"; the colours "_Color" and
    /// "_FlashColor". Any other name gives an id that reads 0 or clear, and ignores writes.
    static int PropertyId(std::string_view name);

    float GetFloat(int property) const;
    void SetFloat(int property, float value);
    Color GetColor(int property) const;
    void SetColor(int property, Color value);

    const Values& Look() const { return values; }
    std::unique_ptr<Material> Copy() const;
    void ReadContent(const Data& data, Reader& reader);

private:
    Values values;
};

}  // namespace engine
