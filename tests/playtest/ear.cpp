/*
 * Subscribes to the mixer's started event on construction and tallies clips by name, so sounds
 * from before the first Shared() call are missed.
 */
#include "playtest/ear.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/statics.h"

namespace playtest {

using namespace engine;

Ear& Ear::Shared() {
    return Static<Ear>();
}

Ear::Ear() {
    Static<AudioMixer>().started.Add(this, &Ear::Hear);
}

void Ear::Hear(const AudioClip& clip) {
    ++heard[clip.Name()];
}

std::string Ear::TakeHeard() {
    std::string text;
    // Gives, for example, "purchase 2, denied 1".
    for (const auto& [name, count] : heard) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", name, count);
    heard = {};
    return text;
}

}  // namespace playtest
