#pragma once

#include "engine/scene/layer.h"

namespace Oxa {

/// One of the 32 layers. Content writes its name.
class OneLayer {
public:
    int LayerIndex() const { return m_LayerIndex; }
    /// Ignores all but 1 to 31.
    void Set(int _layerIndex) {
        if (_layerIndex >= 1 && _layerIndex <= 31) m_LayerIndex = _layerIndex;
    }
    engine::LayerMask Mask() const { return engine::LayerMask::Of(m_LayerIndex); }

    void ReadContent(const engine::Data& data, engine::Reader&) { m_LayerIndex = engine::ReadLayer(data); }

private:
    int m_LayerIndex = 0;
};

}  // namespace Oxa
