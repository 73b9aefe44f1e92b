/*
 * Reads a clip from content, checks its values and turns the written tracks into named groups of
 * motions.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/core/text.h"

namespace engine {

void AnimationClip::ReadContent(const Data& data, Reader& reader) {
    // The tracks are held back because they are not a declared field and are read by hand below.
    ReadFields(*this, data.Without("tracks"), reader);
    if (length <= 0) data.Fail("a clip's length must be above 0");
    for (const AnimationEvent& event : events) {
        if (event.at != Clamp01(event.at)) data.Find("events")->Fail("an event is `at` 0 to 1 of the clip");
    }
    // Events at the same time keep their written order.
    std::ranges::stable_sort(events, {}, &AnimationEvent::at);

    const Data* written = data.Find("tracks");
    if (!written) return;
    for (const auto& [names, motions] : written->Entries()) {
        Track& track = tracks.emplace_back();
        // A key such as "left, right" gives one track with two names that share its motions.
        for (const std::string_view name : Split(names.Text(), ',')) track.names.emplace_back(Trim(name));
        ReadValue(track, motions, reader);
    }
}

}  // namespace engine
