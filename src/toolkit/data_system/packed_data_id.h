#pragma once

#include <string>

#include "toolkit/data_system/structs_list_base.h"

namespace Oxa::inline DataSystem {

template <class TData>
class StructsList;

/// The handle of one record of a `StructsList`. It is dead once the record or the list is gone, and by default.
class PackedDataID {
public:
    PackedDataID() = default;
    PackedDataID(engine::Handle<IStructsList> ownerList, int id, int gen)
        : m_ownerList(ownerList), m_id(id), m_gen(gen) {}

    int ID() const { return m_id; }
    int Gen() const { return m_gen; }
    /// A handle that turns out dead forgets its list.
    bool IsAlive();
    /// Removes the record, and forgets the list.
    void Delete();
    /// Copies the record. False, with a default record, when it is gone or no `TData`.
    template <class TData>
    bool TryGetDataRaw(TData& data) const {
        auto* list = m_ownerList.As<StructsList<TData>>();
        const bool found = list && list->Has(m_id, m_gen);
        data = found ? list->GetRaw(list->GetRawIndex(m_id, m_gen)) : TData{};
        return found;
    }
    std::string ToString() const;

private:
    engine::Handle<IStructsList> m_ownerList;
    int m_id = 0;
    int m_gen = 0;
};

}  // namespace Oxa::inline DataSystem
