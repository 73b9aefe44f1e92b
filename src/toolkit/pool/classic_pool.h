#pragma once

#include <memory>
#include <vector>

#include "engine/core/statics.h"

namespace Oxa::inline Pool {

/// A stack of plain objects for reuse. An object comes back out as it was put in.
template <class TObject>
class ClassicPool {
public:
    /// The one returned last, or a new one.
    static std::unique_ptr<TObject> GetItem() {
        if (Items().empty()) return std::make_unique<TObject>();
        std::unique_ptr<TObject> item = std::move(Items().back());
        Items().pop_back();
        return item;
    }
    static void ReturnObject(std::unique_ptr<TObject> obj) {
        if (obj) Items().push_back(std::move(obj));
    }
    static void PreCreateObject(int count) {
        for (int i = 0; i < count; ++i) ReturnObject(std::make_unique<TObject>());
    }
    static void Clear() { Items().clear(); }

private:
    static std::vector<std::unique_ptr<TObject>>& Items() { return engine::Static<ClassicPool>().pooledItems; }

    std::vector<std::unique_ptr<TObject>> pooledItems;
};

}  // namespace Oxa::inline Pool
