#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace Oxa::inline DataSystem {

/// The ids, generations and lock of a `StructsList`, whatever its records are. Stale ids are never an error.
class IStructsList : public engine::Tracked {
public:
    IStructsList(const IStructsList&) = delete;
    IStructsList& operator=(const IStructsList&) = delete;

    int Count() const { return m_count; }
    /// The capacity.
    int Size() const { return static_cast<int>(m_pointers.size()); }
    bool Has(int id, int gen) const;
    /// -1 when the record is gone.
    int GetRawIndex(int id, int gen) const;

    /// The last record moves into the hole. While the list is locked, both wait for the unlock.
    void Remove(int id, int gen);
    void RemoveRaw(int index);
    /// Whether the record at this raw index only waits for the unlock to go.
    bool IsRemovalQueued(int index) const;
    /// Generations stay, so that old handles stay dead.
    void Clear();

    bool IsLocked() const { return m_isLocked > 0; }
    void Lock() { ++m_isLocked; }
    /// Applies the waiting removals, newest first. There is one level of lock: this throws when it leaves another.
    void Unlock();
    /// The same without throwing, for a walk that ends early.
    void AbandonLock();
    /// Runs a walk under the lock, and unlocks on every way out.
    template <class Walk>
    void WhileLocked(Walk&& walk) {
        Lock();
        try {
            walk();
        } catch (...) {
            AbandonLock();
            throw;
        }
        Unlock();
    }

protected:
    struct Key {
        int id;
        int gen;
    };

    explicit IStructsList(int size);

    /// Books the raw index `Count()` for a new record, and doubles the capacity when it is used up.
    Key Append();

private:
    static constexpr int kNoItem = -1;

    struct Pointer {
        int item = kNoItem;
        int gen = 0;
    };

    /// Lets go of the record at `index`, and puts the one at `last` in its place.
    virtual void FillHole(int index, int last) = 0;
    void Resize(int size);
    void ApplyDelOps();

    std::vector<Key> delOpsStack;
    /// By id.
    std::vector<Pointer> m_pointers;
    /// By raw index.
    std::vector<int> m_itemToPointer;
    /// The free ids; the one freed last is used first.
    std::vector<int> m_pointersPool;
    int m_isLocked = 0;
    int m_count = 0;
};

}  // namespace Oxa::inline DataSystem
