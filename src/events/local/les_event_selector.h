#pragma once

#include "events/local/les_utils.h"

namespace Oxa::inline Events {

/// Names one value of any enumeration as an event, and caches its hash.
class LESEventSelector {
public:
    LESEventSelector() = default;
    explicit LESEventSelector(engine::AnyEnum value) : enumValue(value) {}
    LESEventSelector(const LESEventSelector&) = default;
    LESEventSelector& operator=(const LESEventSelector&) = default;
    virtual ~LESEventSelector() = default;

    /// Null without a value.
    const engine::EnumInfo* EnumType() const { return enumValue.info; }
    engine::AnyEnum EnumValue() const { return enumValue; }
    /// The hash stays as it is until it is computed again.
    void SetEnumValue(engine::AnyEnum value) { enumValue = value; }

    /// 0 until it is computed.
    EventHash EventHashCode() const { return eventHashCode; }
    void SetEventHashCode(EventHash hashCode) { eventHashCode = hashCode; }
    /// Does nothing without a value.
    void HashEventCode();

protected:
    /// Where a class that carries further selectors hashes them.
    virtual void OnHashEventCode() {}

private:
    engine::AnyEnum enumValue;
    EventHash eventHashCode = 0;
    ENGINE_FIELDS(LESEventSelector, enumValue)
};

template <class Selectors>
void HashEventCodes(Selectors& selectors) {
    for (LESEventSelector& selector : selectors) selector.HashEventCode();
}

/// Content may write any selector or container as just `Enumeration.Member`, leaving its other fields as they are.
template <class T>
requires engine::Described<T> && std::derived_from<T, LESEventSelector>
void ReadValue(T& selector, const engine::Data& data, engine::Reader& reader) {
    if (data.IsMap()) return engine::ReadFields(selector, data, reader);
    engine::AnyEnum value;
    engine::ReadValue(value, data, reader);
    selector.SetEnumValue(value);
}

}  // namespace Oxa::inline Events
