#pragma once

#include <filesystem>

#include "engine/ui/draw/atlas.h"

namespace engine::ui {

/// The measures of a picture, in its own pixels.
struct PictureMeasures {
    Vec2 size{};
    Vec4 borders{};  ///< Left, top, right, bottom: an SVG root's `data-slice`.
};

/// Both read SVG and PNG, and throw when the file is neither.
PictureMeasures MeasurePicture(const std::filesystem::path& file);
/// An SVG is rasterised at `svgSize`; a PNG stays as it is.
Bitmap LoadPicture(const std::filesystem::path& file, Vec2 svgSize);

}  // namespace engine::ui
