/*
 * Reads tracks from content data and evaluates their motions. Each key of a track is its delay,
 * its lag or a channel, and a channel's value may be an even list of numbers, a full curve or a
 * sine wave. All three forms end up as one `Motion`, a curve plus a sine, so that evaluation needs
 * no cases for them.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"

namespace engine {
namespace {

struct Wave {
    float wave = 0;
    std::optional<float> around;
    float cycles = 1;
    float phase = 0;
    ENGINE_FIELDS(Wave, wave, around, cycles, phase)
};

// Looking at the first item is enough to tell plain numbers from a list of structured keys.
bool IsListOfNumbers(const Data& data) {
    return data.IsList() && !data.Items().empty() && data.Items()[0].IsText();
}

/// Keys spread evenly from 0 to 1.
Curve ReadEvenCurve(const Data& data, Reader& reader) {
    std::vector<float> values;
    ReadValue(values, data, reader);
    if (values.size() < 2) data.Fail("expected two values or more");
    Curve curve;
    for (const float value : values) {
        // The size before the push is the key's index: three values land at 0, 0.5 and 1. A single
        // value would divide by zero, hence the check above.
        curve.keys.push_back({static_cast<float>(curve.keys.size()) / static_cast<float>(values.size() - 1), value});
    }
    curve.Smooth();
    return curve;
}

Motion ReadMotion(Channel channel, const Data& data, Reader& reader) {
    Motion motion{channel};
    // A map whose sole key is "linear" holds a curve; any other map is read as a wave.
    const Data* linear = data.IsMap() && data.Entries().size() == 1 ? data.Find("linear") : nullptr;
    if (data.IsMap() && !linear) {
        Wave wave;
        ReadValue(wave, data, reader);
        // Without `around`, a wave swings about the channel's rest value: 1 for scales and alpha,
        // 0 for the others.
        const float middle = wave.around.value_or(kChannelsAtRest[static_cast<std::size_t>(channel)]);
        return {channel, Curve::Constant(middle), wave.wave, wave.cycles, wave.phase};
    }
    if (const Data& keys = linear ? *linear : data; IsListOfNumbers(keys)) {
        motion.curve = ReadEvenCurve(keys, reader);
        if (linear) motion.curve.Straighten();
    } else {
        ReadValue(motion.curve, data, reader);
    }
    return motion;
}

bool FitsPattern(std::string_view pattern, std::string_view name) {
    // "arm*" fits "arm_left", and "*" alone fits every name.
    if (pattern.ends_with('*')) return name.starts_with(pattern.substr(0, pattern.size() - 1));
    if (pattern.starts_with('*')) return name.ends_with(pattern.substr(1));
    return name == pattern;
}

}  // namespace

float Motion::Evaluate(float fraction) const {
    const float value = curve.Evaluate(fraction);
    return amplitude == 0 ? value : value + amplitude * std::sin((fraction * cycles + phase) * 2 * kPi);
}

bool Track::Matches(std::string_view nodeName) const {
    return std::ranges::any_of(names, [&](const std::string& pattern) { return FitsPattern(pattern, nodeName); });
}

void Track::ReadContent(const Data& data, Reader& reader) {
    for (const auto& [key, value] : data.Entries()) {
        if (key.Text() == "delay") {
            ReadValue(delay, value, reader);
        } else if (key.Text() == "lag") {
            ReadValue(lag, value, reader);
        } else {
            Channel channel{};
            ReadValue(channel, key, reader);
            if (!value.IsNull()) motions.push_back(ReadMotion(channel, value, reader));
        }
    }
}

}  // namespace engine
