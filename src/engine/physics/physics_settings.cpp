/*
 * Reads which layers meet into a table of bit masks, and finds the settings in use. `Current`
 * falls back to a default-made instance when there is no asset.
 */
#include "engine/physics/physics_settings.h"

#include "engine/content/content.h"
#include "engine/core/statics.h"

namespace engine {

void LayerMatrix::ReadContent(const Data& data, Reader& reader) {
    // The constructor lets everything meet, so the rows are emptied before the listed pairs are
    // added.
    rows.fill({});
    for (const Data::Entry& entry : data.Entries()) {
        const int layer = ReadLayer(entry.key);
        LayerMask others;
        others.ReadContent(entry.value, reader);
        // Added rather than assigned, as an earlier entry may have set bits in this row. If layer
        // 3 lists 5, row 3 gets bit 5 and row 5 gets bit 3.
        rows[layer].bits |= others.bits;
        for (int other = 0; other < std::ssize(rows); ++other) {
            if (others.Contains(other)) rows[other].bits |= LayerMask::Of(layer).bits;
        }
    }
}

const PhysicsSettings& PhysicsSettings::Current() {
    const auto* settings = Content::Find<PhysicsSettings>("physics");
    return settings ? *settings : Static<PhysicsSettings>();
}

}  // namespace engine
