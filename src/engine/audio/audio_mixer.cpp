/*
 * Runs a list of playbacks on the game's own clock and makes the device match it once a frame.
 * Sources add and remove playbacks at any time, but the device starts or retunes voices only in
 * Tick. Tick reports the fresh playbacks, advances all, drops the finished ones and then drives
 * the device. A playback without a voice still advances, so it can be picked up later at the right
 * position.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/app.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine {

namespace {

/// Also turns NaN into `low`.
float Within(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

bool Loops(const AudioMixer::Playback& playback) {
    return !playback.isOneShot && playback.source->Loop();
}

void PlaceInSpace(AudioDevice::Tuning& tuning, const AudioSource& source, const Node& ears) {
    const float blend = Within(source.SpatialBlend(), 0, 1);
    if (blend == 0) return;
    const Vec3 offset = source.GetNode().Position() - ears.Position();
    // Within MinDistance the gain stays whole and the pan shrinks towards the centre. With a
    // MinDistance of 1, a source 4 away has a gain factor of 0.25 at full blend and 0.625 at half.
    const float distance = std::max(glm::length(offset), source.MinDistance());
    // A source exactly at the ears with a MinDistance of 0 would divide by zero below.
    if (!(distance > 0)) return;
    tuning.gain *= std::lerp(1.0F, source.MinDistance() / distance, blend);
    tuning.pan = Within(blend * glm::dot(offset, ears.Right()) / distance, -1, 1);
}

}  // namespace

AudioMixer::AudioMixer() {
    playbacks.reserve(AudioDevice::kVoices);
    OnFrame(FrameStage::Audio).Add(this, &AudioMixer::Tick);
    App::PauseChanged().Add(this, [this](bool paused) { isAppPaused = paused; });
}

template <class Predicate>
bool AudioMixer::StopIf(Predicate predicate) {
    // The voice is freed before its entry is erased, or it would stay taken. The predicate runs
    // twice on each playback, so it must not depend on the voice.
    for (Playback& playback : playbacks) {
        if (predicate(playback)) Silence(playback);
    }
    return std::erase_if(playbacks, predicate) > 0;
}

void AudioMixer::SetDevice(std::unique_ptr<AudioDevice> value) {
    // Voice numbers belong to the old device. Once they are cleared, the next Tick starts the
    // sounds on the new one from where they are.
    for (Playback& playback : playbacks) playback.voice.reset();
    device = std::move(value);
}

void AudioMixer::Start(Playback playback) {
    playback.startedInPause = isPaused || isAppPaused;
    playback.priority = playback.source->Priority();
    // Inserting before equals keeps the newest first: a new 128 among 64, 128, 128 lands at index
    // 1. The priority is copied here, so changing it on the source affects only later starts.
    playbacks.insert(std::ranges::lower_bound(playbacks, playback.priority, {}, &Playback::priority), playback);
}

// The pointer leads into the vector, so it is good only until a playback is added or removed.
const AudioMixer::Playback* AudioMixer::ClipOf(const AudioSource& source) const {
    const auto found = std::ranges::find_if(
        playbacks, [&](const Playback& each) { return each.source == &source && !each.isOneShot; });
    return found != playbacks.end() ? &*found : nullptr;
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(playbacks, [&](const Playback& each) { return each.source == &source; });
}

bool AudioMixer::StopClipOf(const AudioSource& source) {
    return StopIf([&](const Playback& each) { return each.source == &source && !each.isOneShot; });
}

void AudioMixer::StopAllOf(const AudioSource& source) {
    StopIf([&](const Playback& each) { return each.source == &source; });
}

void AudioMixer::Tick() {
    // A sound stopped in the frame that started it never reaches the device, and so is not reported.
    for (const Playback& playback : playbacks) {
        if (playback.isFresh) started(*playback.clip);
    }
    for (Playback& playback : playbacks) Advance(playback);
    // The negated test also ends a playback whose position is NaN. An empty clip goes on its first
    // Tick.
    StopIf([](const Playback& each) { return !(each.position < each.clip->Length()); });
    if (device) DriveDevice();
}

void AudioMixer::Advance(Playback& playback) const {
    // The device starts a sound at the end of its first frame, so none of it has passed yet.
    if (std::exchange(playback.isFresh, false)) return;
    // A loop would never run out, so it is held even when it started in the pause.
    const bool runsOutUnheard = playback.startedInPause && !Loops(playback);
    if ((isPaused || isAppPaused) && !runsOutUnheard) return;
    playback.position += Time::UnscaledDelta();
    // In a clip of 3 seconds, 3.25 wraps to 0.25.
    if (Loops(playback)) playback.position = std::fmod(playback.position, playback.clip->Length());
}

void AudioMixer::DriveDevice() {
    const size_t heard = isPaused || isAppPaused ? 0 : std::min<size_t>(playbacks.size(), AudioDevice::kVoices);
    // This must come before the starts below, as it frees the voices they need. Of 33 playbacks
    // the last one loses its voice here; in a pause all do.
    for (Playback& playback : std::span(playbacks).subspan(heard)) Silence(playback);
    for (Playback& playback : std::span(playbacks).first(heard)) {
        if (playback.voice) {
            device->Tune(*playback.voice, TuningOf(playback));
        } else {
            playback.voice = device->Start(playback.clip->Samples(), playback.position, TuningOf(playback));
        }
    }
}

AudioDevice::Tuning AudioMixer::TuningOf(const Playback& playback) const {
    const AudioSource& source = *playback.source;
    AudioDevice::Tuning tuning{
        .gain = source.Mute() ? 0 : source.Volume() * playback.volumeScale,
        .loop = Loops(playback),
    };
    if (source.Output()) tuning.gain *= source.Output()->Volume();
    if (!ears.empty()) PlaceInSpace(tuning, source, *ears.back());
    // The limit applies after distance and group volume: a volume scale of 3 at a distance factor
    // of 0.25 still gives 0.75. The overall volume then scales the limited gain.
    tuning.gain = Within(tuning.gain, 0, 1) * volume;
    return tuning;
}

void AudioMixer::Silence(Playback& playback) {
    if (playback.voice) device->Stop(*playback.voice);
    playback.voice.reset();
}

}  // namespace engine
