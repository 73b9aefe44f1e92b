#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Data;
class Reader;

/// The number of the layer with this name, or -1.
int LayerNumber(std::string_view name);

/// A set of layers. Content writes a layer's name, a list of names, or `Everything`.
struct LayerMask {
    static constexpr LayerMask Everything() { return {~0U}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1U << layer : 0}; }

    bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
    void ReadContent(const Data& data, Reader& reader);

    std::uint32_t bits = 0;
};

/// Reads one layer's name from content.
int ReadLayer(const Data& data);

}  // namespace engine
