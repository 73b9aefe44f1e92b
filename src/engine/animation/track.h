#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace engine {

/// What a track can drive. Moves and turns add to the rest pose; scales and alpha multiply it.
enum class Channel { x, y, z, pitch, yaw, roll, scale, scaleX, scaleY, scaleZ, alpha };
ENGINE_ENUM(Channel, x, y, z, pitch, yaw, roll, scale, scaleX, scaleY, scaleZ, alpha)

/// Indexed by `Channel`.
using ChannelValues = std::array<float, 11>;
inline constexpr ChannelValues kChannelsAtRest = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};

/// One channel over one cycle of a clip: a curve, plus a sine wave.
struct Motion {
    float Evaluate(float fraction) const;

    Channel channel = Channel::x;
    Curve curve;
    float amplitude = 0;
    float cycles = 1;
    float phase = 0;
};

/// The motions of the nodes with certain names.
struct Track {
    bool Matches(std::string_view nodeName) const;
    void ReadContent(const Data& data, Reader& reader);

    /// "." is the player's own node; a "*" at either end stands for any text.
    std::vector<std::string> names;
    std::vector<Motion> motions;
    /// In cycles: how far the first node is behind the clip, and each further one behind the one before.
    float delay = 0;
    float lag = 0;
};

}  // namespace engine
