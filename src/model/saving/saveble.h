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

void WarnOfForeignRecord(std::string_view key);

/// The record when it is a T. Otherwise null; a record of another class is a warning that names the key.
template <class T>
std::shared_ptr<T> RecordOf(const engine::StoredObject& record, std::string_view key) {
    std::shared_ptr<T> typed = record.As<T>();
    if (record && !typed) WarnOfForeignRecord(key);
    return typed;
}

/// Raised on the global bus at the start of every save, before any record is collected.
struct OnPreGameSave {};

}  // namespace Tarvenhold
