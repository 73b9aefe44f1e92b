#pragma once

#include "events/local/les_container_base.h"
#include "events/local/les_listener.h"

namespace Oxa::inline Events {

/// A reaction to one enumeration value, made by code.
class ILESCallback : public ILESListener, public virtual ILESContainer, public ILESComponent {};

/// The hub shares the ownership of a callback while it holds it: keep the result only to remove it, or to add it again.
namespace LESAggregatorCallbackEx {

/// The callback runs whenever that value reaches the hub, by code, from a parent, a channel or a selector.
std::shared_ptr<ILESCallback> AddCallback(LESAggregator& aggregator, engine::AnyEnum targetValue,
                                          engine::Action callback);
void AddCallback(LESAggregator& aggregator, const std::shared_ptr<ILESCallback>& component);
void RemoveCallback(LESAggregator& aggregator, const std::shared_ptr<ILESCallback>& listener);

}  // namespace LESAggregatorCallbackEx
}  // namespace Oxa::inline Events
