#pragma once

#include <utility>
#include <vector>

#include "toolkit/data_system/packed_data_id.h"

namespace Oxa::inline DataSystem {

/// Value records packed without gaps, each reachable through a handle that stays true while they move.
template <class TData>
class StructsList final : public IStructsList {
public:
    /// Walks the records that were there when it was made, and holds the lock meanwhile.
    class Enumerator {
    public:
        explicit Enumerator(StructsList& list) : m_list(list), m_count(list.Count()) { list.Lock(); }
        Enumerator(const Enumerator&) = delete;
        Enumerator& operator=(const Enumerator&) = delete;
        ~Enumerator() {
            if (holdsLock) m_list.AbandonLock();
        }

        bool MoveNext() { return ++m_currIndex < m_count; }
        TData& Current() const { return m_list.GetRaw(m_currIndex); }
        void Dispose() {
            if (std::exchange(holdsLock, false)) m_list.Unlock();
        }

    private:
        StructsList& m_list;
        int m_count;
        int m_currIndex = -1;
        bool holdsLock = true;
    };

    explicit StructsList(int size = 8) : IStructsList(size), m_items(Size()) {}

    /// Allowed while locked.
    PackedDataID Add(TData item) {
        const Key key = Append();
        m_items.resize(Size());
        m_items[Count() - 1] = std::move(item);
        return {this, key.id, key.gen};
    }
    /// Good only until the next `Add` or `Clear`: copy what is needed before calling a handler.
    TData& GetRaw(int index) { return m_items.at(index); }
    Enumerator GetEnumerator() { return Enumerator(*this); }

private:
    void FillHole(int index, int last) override {
        std::swap(m_items[index], m_items[last]);
        m_items[last] = TData{};
    }

    std::vector<TData> m_items;
};

}  // namespace Oxa::inline DataSystem
