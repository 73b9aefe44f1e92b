#pragma once

#include "engine/ui/graphic.h"

namespace engine::ui {

class Sprite;

/// Where an image's fill starts from. The two round fills start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
ENGINE_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

/// A tinted picture, or a plain colour when it never had one. A sprite with borders is sliced; any other keeps its
/// proportions unless told to stretch.
class Image final : public Graphic {
public:
    Handle<Sprite> GetSprite() const { return sprite; }
    /// Null shows nothing.
    void SetSprite(Handle<Sprite> value);
    float FillAmount() const { return fill; }
    /// Kept within 0 to 1; what is not a number counts as 0.
    void SetFillAmount(float value) { fill = Clamp01(value); }
    /// Whether touches stop here, while it is enabled.
    bool BlocksInput() const { return blocksInput; }
    void SetBlocksInput(bool value) { blocksInput = value; }

    void Draw(DrawList& list, const Paint& paint, const Area& area) override;
    void DrawShadow(DrawList& list, const Paint& paint, const Area& area) override;

private:
    void ListIn(Widgets& widgets) override { widgets.image = this; }
    void DrawSliced(DrawList& list, const Paint& paint, const Area& area) const;
    void DrawWhole(DrawList& list, const Paint& paint, const Area& area) const;
    bool FillsRound() const { return fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise; }
    Area FilledPart() const;

    Handle<Sprite> sprite;
    bool stretch = false;
    float sliceScale = 1;  ///< Scales the borders of a sliced sprite.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    bool blocksInput = true;
    ENGINE_FIELDS(Image, sprite, stretch, sliceScale, fill, fillFrom, blocksInput)

    bool blank = false;
};

}  // namespace engine::ui
