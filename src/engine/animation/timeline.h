#pragma once

#include "engine/content/asset.h"

namespace engine {

class AnimationClip;

/// Base of the records that mark a moment of a timeline. All players of the timeline share them.
class TimelineMarker : public Record {
public:
    /// Seconds.
    float time = 0;
    ENGINE_FIELDS(TimelineMarker, time)
};

/// For a component that hears the markers reached by the timeline player on its own node.
class TimelineListener {
public:
    virtual void OnTimelineMarker(TimelineMarker& marker) = 0;

protected:
    ~TimelineListener() = default;
};

/// Clips and markers laid out in seconds. Both lists are in order of time once loaded.
class Timeline final : public Asset {
public:
    struct Entry {
        float time = 0;
        Handle<AnimationClip> clip;
        ENGINE_FIELDS(Entry, time, clip)
    };

    /// Left at 0, it reaches to the end of the last clip or marker.
    float length = 0;
    bool loop = false;
    std::vector<Entry> clips;
    std::vector<std::unique_ptr<TimelineMarker>> markers;

private:
    void OnLoaded() override;

    ENGINE_FIELDS(Timeline, length, loop, clips, markers)
};

}  // namespace engine
