#pragma once

#include <vector>

#include "engine/core/ordered_map.h"

namespace Tarvenhold {

/// The entries of a content list, found by the value of their `key` field. The first entry of a key wins.
template <class Key, class Info, Key Info::*key>
class InfoTable {
public:
    /// Rebuilds the table, and calls `onDuplicate(key)` for each later entry of a key already in it.
    /// The table points into `infos`, which must outlive it unchanged.
    template <class OnDuplicate>
    void Build(const std::vector<Info>& infos, OnDuplicate onDuplicate) {
        byKey.clear();
        for (const Info& info : infos) {
            if (!byKey.TryAdd(info.*key, &info)) onDuplicate(info.*key);
        }
    }

    /// Null for a key that is not listed.
    const Info* Find(Key value) const { return byKey.ValueOr(value); }

private:
    engine::OrderedMap<Key, const Info*> byKey;
};

}  // namespace Tarvenhold
