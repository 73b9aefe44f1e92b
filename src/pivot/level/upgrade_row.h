#pragma once

#include <vector>

#include "model/enums.h"

namespace Tarvenhold::Pivot {

/// The game screen's row of upgrade icons, which decides whose levels a completed stage reports.
/// The row registers itself in `ServicesStorage` under this interface.
class IUpgradeRow {
public:
    virtual ~IUpgradeRow() = default;
    virtual std::vector<StatType> ShownStats() const = 0;
};

}  // namespace Tarvenhold::Pivot
