/*
 * Turns layer names from content into numbers and bit masks, a layer's number being its index in
 * the project's list of names.
 */
#include "engine/scene/layer.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/data.h"

namespace engine {

int LayerNumber(std::string_view name) {
    const std::vector<std::string>& names = Content::LayerNames();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int ReadLayer(const Data& data) {
    const int layer = LayerNumber(data.Text());
    if (layer >= 0) return layer;
    // Content for the preview alone may do without the project file, until it names a layer.
    if (!Content::HasProject()) {
        data.Fail("unknown layer \"" + data.Text() +
                  "\": the content folder has no project.yaml, which names the layers");
    }
    data.Fail("unknown layer \"" + data.Text() + "\" (project.yaml lists them)");
}

void LayerMask::ReadContent(const Data& data, Reader&) {
    // A single text may be `Everything` or one layer; inside a list, `Everything` is looked up
    // like any other layer name.
    if (data.IsText()) {
        *this = data.Text() == "Everything" ? Everything() : Of(ReadLayer(data));
        return;
    }
    // Cleared first, since the names are then joined by OR: layers 1 and 3 give 2 | 8 = 10.
    bits = 0;
    for (const Data& name : data.Items()) bits |= Of(ReadLayer(name)).bits;
}

}  // namespace engine
