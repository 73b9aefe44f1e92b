/*
 * Checks, deletes and prints a record's handle by means of its id and generation.
 */
#include "toolkit/data_system/packed_data_id.h"

#include <utility>

#include <fmt/format.h>
#include <utility>

namespace Oxa::inline DataSystem {

bool PackedDataID::IsAlive() {
    if (m_ownerList && m_ownerList->Has(m_id, m_gen)) return true;
    m_ownerList = nullptr;
    return false;
}

void PackedDataID::Delete() {
    // The list is forgotten before the removal, so a second Delete does nothing.
    if (IStructsList* list = std::exchange(m_ownerList, nullptr).Get()) list->Remove(m_id, m_gen);
}

std::string PackedDataID::ToString() const {
    return fmt::format("[IDPack] id {}, gen {}", m_id, m_gen);
}

}  // namespace Oxa::inline DataSystem
