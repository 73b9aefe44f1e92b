#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/pose_mixer.h"
#include "engine/animation/timeline.h"

namespace engine {

/// Plays a timeline on the nodes below it, and holds its last pose at the end. Disabling it stops it.
class TimelinePlayer final : public Animated {
public:
    TimelinePlayer() : Animated(FrameStage::Animation) {}

    /// From the start when stopped or ended; otherwise it goes on from where it is.
    void Play();
    void Pause();
    /// Only after a pause.
    void Resume();
    /// Rewinds, and puts the nodes back to rest.
    void Stop();

    bool IsPlaying() const { return status == Status::Playing; }
    float Position() const { return position; }

private:
    enum class Status { Stopped, Playing, Paused, Ended };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;
    void SendMarkers();
    void ShowPose();

    PoseMixer mixer;
    Status status = Status::Stopped;
    float position = 0;
    std::size_t nextMarker = 0;

    Handle<Timeline> timeline;
    bool playOnEnable = false;
    ENGINE_FIELDS(TimelinePlayer, timeline, playOnEnable)
};

}  // namespace engine
