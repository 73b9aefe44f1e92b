#pragma once

#include "engine/core/delegate.h"
#include "events/local/les_event_selector.h"

namespace Oxa::inline Events {

/// What a hub needs of one reaction: the event, and what to call.
class ILESContainer {
public:
    virtual ~ILESContainer() = default;

    virtual const engine::Action& Callback() const = 0;
    virtual void SetCallback(engine::Action callback) = 0;
    virtual const engine::EnumInfo* EnumType() const = 0;
    virtual engine::AnyEnum EnumValue() const = 0;
    virtual EventHash EventHashCode() const = 0;
    virtual void HashEventCode() = 0;
};

/// Base of one reaction of a listener: the event that it answers, to which a subclass adds its settings.
class LESContainerBase : public LESEventSelector, public virtual ILESContainer {
public:
    const engine::Action& Callback() const final { return callback; }
    void SetCallback(engine::Action value) final { callback = std::move(value); }
    const engine::EnumInfo* EnumType() const final { return LESEventSelector::EnumType(); }
    engine::AnyEnum EnumValue() const final { return LESEventSelector::EnumValue(); }
    EventHash EventHashCode() const final { return LESEventSelector::EventHashCode(); }
    void HashEventCode() final { LESEventSelector::HashEventCode(); }

private:
    engine::Action callback;
};

}  // namespace Oxa::inline Events
