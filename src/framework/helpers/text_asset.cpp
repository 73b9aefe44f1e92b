/*
 * Takes in the whole file on loading; when the read gives nothing, the text is empty.
 */
#include "framework/helpers/text_asset.h"

#include "engine/storage/files.h"

namespace Dravik {

void TextAsset::OnLoaded() {
    text = engine::Files::Read(File()).value_or("");
}

}  // namespace Dravik
