#pragma once

namespace Oxa::inline Events {

class ILESContainer;
class LESAggregator;

/// What a hub connects to itself and initialises in turn. Every implementation is an `engine::Tracked`.
class ILESRawListener {
public:
    virtual ~ILESRawListener() = default;

    /// Lower goes first; among equals, the one that was added last.
    virtual int InitializeOrder() const = 0;
    /// Null on disconnecting.
    virtual void SetCurrentLocalEventsService(LESAggregator* aggregator) = 0;
    virtual void Initialize() = 0;
};

/// A listener that reacts to enumeration events, with one container to a reaction.
class ILESListener : public virtual ILESRawListener {
public:
    virtual int ContainersCount() const = 0;
    virtual ILESContainer* GetContainer(int index) = 0;
    /// Makes each container's hash and callback ready.
    virtual void HashCallbacks() = 0;
};

}  // namespace Oxa::inline Events
