/*
 * Each frame moves the position on, tells listeners of the markers passed, then poses the nodes
 * through the mixer. Listeners may pause, stop or restart the player while they are being told, so
 * status and position are checked again after each round of markers.
 */
#include "engine/animation/timeline_player.h"

#include "engine/animation/animation_clip.h"

namespace engine {

void TimelinePlayer::Play() {
    if (!timeline) return;
    if (status == Status::Ended) Stop();
    status = Status::Playing;
}

void TimelinePlayer::Pause() {
    if (status == Status::Playing) status = Status::Paused;
}

void TimelinePlayer::Resume() {
    if (status == Status::Paused) status = Status::Playing;
}

void TimelinePlayer::Stop() {
    status = Status::Stopped;
    position = 0;
    nextMarker = 0;
    mixer.Release();
}

void TimelinePlayer::OnCreate() {
    if (!timeline) return;
    // Bound in the timeline's order, so that an entry's index is also its clip's number in the
    // mixer.
    for (const Timeline::Entry& entry : timeline->clips) mixer.Bind(entry.clip.Get(), GetNode());
}

void TimelinePlayer::OnEnable() {
    Animated::OnEnable();
    if (playOnEnable) Play();
}

void TimelinePlayer::OnDisable() {
    Animated::OnDisable();
    Stop();
}

void TimelinePlayer::Animate(float seconds) {
    if (!IsPlaying()) return;
    const float length = timeline->length;
    const float reached = position + seconds;
    position = std::min(reached, length);
    SendMarkers();
    if (IsPlaying() && position == length) {
        if (timeline->loop) {
            // At length 4, a step from 3.9 to 4.1 first sends the markers up to 4, then goes on
            // from 0.1 with those from the start.
            position = Repeat(reached, length);
            nextMarker = 0;
            SendMarkers();
        } else {
            status = Status::Ended;
        }
    }
    // A listener's pause still shows this frame, but after a stop `Apply` would pose nodes that
    // were just released.
    if (status != Status::Stopped) ShowPose();
}

void TimelinePlayer::SendMarkers() {
    const auto& markers = timeline->markers;
    for (std::size_t i = nextMarker; i < markers.size() && markers[i]->time <= position; ++i) {
        nextMarker = i + 1;
        Tell(&TimelineListener::OnTimelineMarker, *markers[i]);
        if (!IsPlaying() || nextMarker != i + 1) return;  // the listener has paused, stopped or restarted it
    }
}

void TimelinePlayer::ShowPose() {
    const std::vector<Timeline::Entry>& entries = timeline->clips;
    // Until its first clip begins, a channel has that clip's first value.
    for (std::size_t i = entries.size(); i-- > 0 && entries[i].time > position;) mixer.Sample(i, 0);
    // Going forwards lays later clips over earlier ones.
    for (std::size_t i = 0; i < entries.size() && entries[i].time <= position; ++i) {
        mixer.Sample(i, (position - entries[i].time) / entries[i].clip->Length());
    }
    mixer.Apply();
}

}  // namespace engine
