#pragma once

#include <string>

#include "engine/storage/stored.h"

namespace Tarvenhold {

/// Something with one record in the save file.
class ISaveble {
public:
    virtual ~ISaveble() = default;

    virtual std::string SaveKey() const = 0;
    /// The record's class must be registered with `engine::RegisterStored`, in its folder's types.cpp.
    virtual engine::StoredObject GetData() = 0;
    /// Gets whatever is stored under the key: that may be nothing, or a record of another class.
    virtual void LoadData(const engine::StoredObject& record) = 0;
};

/// Raised on the global bus at the start of every save, before any record is collected.
struct OnPreGameSave {};

}  // namespace Tarvenhold
