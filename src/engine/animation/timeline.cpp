/*
 * Puts a loaded timeline in the order that playback relies on, and works out its length when none
 * is given.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"

namespace engine {

void Timeline::OnLoaded() {
    // Nulls go first, since the sorts and the length read through these pointers.
    std::erase(markers, nullptr);
    std::erase_if(clips, [](const Entry& entry) { return !entry.clip; });
    std::ranges::stable_sort(clips, {}, &Entry::time);
    std::ranges::stable_sort(markers, {}, &TimelineMarker::time);

    if (length <= 0) {
        length = markers.empty() ? 0 : markers.back()->time;
        for (const Entry& entry : clips) length = std::max(length, entry.time + entry.clip->Length());
    }
    if (loop && length <= 0) throw std::invalid_argument("a timeline that loops needs a length");
}

}  // namespace engine
