#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/ordered_map.h"

namespace engine {
class AudioClip;
}

namespace playtest {

/// Counts the sounds that start, as a person would hear them if there were a sound card.
class Ear final : public engine::Tracked {
public:
    static Ear& Shared();

    Ear();
    /// Each sound's name and how often it started since the last call, in the order first heard.
    std::string TakeHeard();

private:
    void Hear(const engine::AudioClip& clip);

    engine::OrderedMap<std::string, int> heard;
};

}  // namespace playtest
