#pragma once

#include <any>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/helpers/dispatched_type.h"

namespace Dravik {

/// An event whose kind is a value of any enumeration.
class EBase {
public:
    engine::AnyEnum EnumType() const { return enumType; }
    void SetEnumType(engine::AnyEnum type) { enumType = type; }

protected:
    explicit EBase(engine::AnyEnum type) : enumType(type) {}

private:
    engine::AnyEnum enumType;
};

/// An event of a channel: a kind, any data and, for a question, where the answer goes.
class ERespond : public EBase {
public:
    using Reply = engine::Delegate<void(const std::any&)>;

    explicit ERespond(engine::AnyEnum type, std::any data = {}) : EBase(type), data(std::move(data)) {}
    ERespond(Reply methOut, std::any data, engine::AnyEnum type)
        : EBase(type), MethOut(std::move(methOut)), data(std::move(data)) {}

    const std::any& Data() const { return data; }
    void SetData(std::any value) { data = std::move(value); }

    Reply MethOut;

private:
    std::any data;
};

class EventBehaviour;
using ChangedEventHandler = engine::Delegate<void(EventBehaviour& sender, const ERespond& e)>;

/// Base of a component with an event channel of its own.
class EventBehaviour : public engine::Component {
public:
    /// Adding an observer again does nothing.
    void AddEventListener(ChangedEventHandler observer);
    void RemoveEventListener(const ChangedEventHandler& observer);
    /// An observer's exception ends the dispatch and reaches the caller.
    void DispatchEvent(const ERespond& e);

private:
    engine::Event<EventBehaviour&, const ERespond&> EventListener;
};

}  // namespace Dravik
