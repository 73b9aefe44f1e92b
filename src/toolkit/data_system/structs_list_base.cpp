/*
 * Keeps the books for densely packed records: which raw index an id points to, and which id owns a
 * raw index. Append and Remove update both tables together, while the derived list moves the
 * records themselves in FillHole. Removals under the lock are queued and carried out once the last
 * lock is released.
 */
#include "toolkit/data_system/structs_list_base.h"

#include <algorithm>
#include <utility>

namespace Oxa::inline DataSystem {
namespace {

constexpr std::size_t kExpectedDelOps = 32;

}  // namespace

IStructsList::IStructsList(int size) {
    delOpsStack.reserve(kExpectedDelOps);
    Resize(std::max(1, size));
}

void IStructsList::Resize(int size) {
    m_pointers.resize(size);
    m_itemToPointer.resize(size);
    m_pointersPool.reserve(size);
}

bool IStructsList::Has(int id, int gen) const {
    return GetRawIndex(id, gen) != kNoItem;
}

int IStructsList::GetRawIndex(int id, int gen) const {
    return id >= 0 && id < Size() && m_pointers[id].gen == gen ? m_pointers[id].item : kNoItem;
}

IStructsList::Key IStructsList::Append() {
    if (m_count == Size()) Resize(Size() * 2);
    const int index = m_count++;
    // With no freed id waiting, the ids in use are exactly those below the old count, so that
    // count is the next unused one.
    int id = index;
    if (!m_pointersPool.empty()) {
        id = m_pointersPool.back();
        m_pointersPool.pop_back();
    }
    m_pointers[id].item = index;
    m_itemToPointer[index] = id;
    // The new generation makes handles to the id's former record stale.
    return {id, ++m_pointers[id].gen};
}

void IStructsList::Remove(int id, int gen) {
    const int index = GetRawIndex(id, gen);
    if (index == kNoItem) return;
    if (IsLocked()) return delOpsStack.push_back({id, gen});

    const int last = --m_count;
    const int movedId = m_itemToPointer[last];
    // Removing index 0 of three fresh records points id 2 at index 0. When the last record itself
    // goes, movedId equals id, so kNoItem must be written after this line.
    m_pointers[movedId].item = index;
    m_itemToPointer[index] = movedId;
    m_pointers[id].item = kNoItem;
    m_pointersPool.push_back(id);
    FillHole(index, last);
}

void IStructsList::RemoveRaw(int index) {
    // A handler may have cleared the list under the walk that asks for this.
    if (index < 0 || index >= m_count) return;
    const int id = m_itemToPointer[index];
    Remove(id, m_pointers[id].gen);
}

bool IStructsList::IsRemovalQueued(int index) const {
    return std::ranges::any_of(delOpsStack, [&](const Key& key) { return GetRawIndex(key.id, key.gen) == index; });
}

void IStructsList::Clear() {
    m_pointersPool.clear();
    for (Pointer& pointer : m_pointers) pointer.item = kNoItem;
    // Each record is passed as its own replacement, so none moves and each slot is just reset.
    for (int index = std::exchange(m_count, 0); index-- > 0;) FillHole(index, index);
}

void IStructsList::Unlock() {
    const bool isNested = m_isLocked > 1;
    AbandonLock();
    if (isNested) throw std::logic_error("Not balanced locks and unlocks");
}

void IStructsList::AbandonLock() {
    m_isLocked = std::max(0, m_isLocked - 1);
    if (!IsLocked()) ApplyDelOps();
}

void IStructsList::ApplyDelOps() {
    while (!delOpsStack.empty()) {
        const Key newest = delOpsStack.back();
        delOpsStack.pop_back();
        // A record queued twice is removed once, since its id no longer resolves the second time.
        Remove(newest.id, newest.gen);
    }
}

}  // namespace Oxa::inline DataSystem
