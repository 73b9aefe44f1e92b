/*
 * Declares a store of per-object flags that takes part in saving: the base class's hooks name the
 * record, hand it out and take it back.
 */
#pragma once

#include <memory>

#include "engine/core/ordered_map.h"
#include "model/saving/auto_save_load.h"

namespace Tarvenhold::Pivot {

/// Remembers which doors and chests have been opened. A service.
class InteractiveObjectsManager final : public AutoSaveLoadClass {
public:
    using States = engine::OrderedMap<int, bool>;

    bool IsActivated(int objectID) const;
    void SetActivated(int objectID, bool isActivated);

    std::string SaveKey() const override { return "InteractiveObjects"; }
    engine::StoredObject GetData() override;
    void LoadData(const engine::StoredObject& record) override;

private:
    // Made at construction, so that flags can be read and set even before LoadData has run.
    std::shared_ptr<States> states = std::make_shared<States>();
};

}  // namespace Tarvenhold::Pivot
