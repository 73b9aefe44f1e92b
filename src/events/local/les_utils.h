#pragma once

#include <cstdint>

#include "events/local/les_component.h"

namespace Oxa::inline Events {

class LESAggregator;

/// Stands for one value of one enumeration. No event has the hash 0.
using EventHash = std::int64_t;

/// Which hub a sender raises on, seen from its own.
enum class EventLevel { OnlyChannel = -1, Current, Parent, Root };
ENGINE_ENUM(EventLevel, OnlyChannel, Current, Parent, Root)

class LESUtils {
public:
    /// 0 for no value.
    static EventHash GetHashCode(engine::AnyEnum value);

    /// An enumeration that is raised needs its `ENGINE_ENUM`.
    template <class TData>
    static bool IsEnumEvent(const TData& data, EventHash& hashCode) {
        hashCode = 0;
        if constexpr (std::is_enum_v<TData>) hashCode = GetHashCode(data);
        return std::is_enum_v<TData>;
    }

    /// A hub without the parent or root that is asked for stands in for it.
    static LESAggregator* GetAggregatorByEventLevel(LESAggregator* currAggregator, EventLevel eventLevel);

    /// Replaces `list` with the components on and below `root`, inactive objects included, down to the objects that
    /// carry a hub other than `rootAggregator`. Such a hub is listed, and collects the rest of its subtree itself.
    static void CollectListeners(const LESAggregator* rootAggregator, const engine::Node& root, LESComponentList& list,
                                 bool addComponentsAndSubscribe);

private:
    static void CollectMultObjects(const LESAggregator* rootAggregator, const engine::Node& node,
                                   LESComponentList& list, bool addComponentsAndSubscribe);
};

}  // namespace Oxa::inline Events
