#pragma once

#include <functional>

#include "engine/content/fields.h"

namespace engine {

/// Calls that a designer wires in content: `[{target: Chime, call: AudioSource.Play}]`.
/// The methods on offer are those registered with their types, and `SetActive` of any object.
class EventList {
public:
    /// Makes the calls in order, skipping targets that are gone.
    void operator()() const;
    bool IsEmpty() const { return calls.empty(); }

    void ReadContent(const Data& data, Reader& reader);
    friend void CopyValue(const EventList& from, EventList& to, const Remap& remap);

private:
    struct Call {
        Handle<Object> target;
        std::function<void(Object&)> method;
    };

    static Call ReadCall(const Data& data, Reader& reader);

    std::vector<Call> calls;
};

}  // namespace engine
