#pragma once

#include <span>

#include "engine/animation/animation_event.h"
#include "engine/animation/track.h"
#include "engine/content/asset.h"

namespace engine {

/// Movements of nodes, found by name and relative to their rest pose, so that one clip fits many models.
class AnimationClip final : public Asset {
public:
    /// Seconds; above 0.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    std::span<const Track> Tracks() const { return tracks; }
    /// In order of time.
    std::span<const AnimationEvent> Events() const { return events; }

    void ReadContent(const Data& data, Reader& reader);

private:
    std::vector<Track> tracks;

    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;
    ENGINE_FIELDS(AnimationClip, length, loop, events)
};

}  // namespace engine
