/*
 * Turns written calls into pairs of a target handle and a bound method, and runs them in order on
 * demand. Names and arguments are resolved while reading, so a run looks nothing up.
 */
#include "engine/content/event_list.h"

#include "engine/content/types.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The argument stays as data because its type is known only once the method has been found.
struct WrittenCall {
    Handle<Node> target;
    Data call;
    Data argument;
    ENGINE_FIELDS(WrittenCall, target, call, argument)
};

}  // namespace

void EventList::operator()() const {
    for (const Call& call : calls) {
        if (call.target) call.method(*call.target);
    }
}

void EventList::ReadContent(const Data& data, Reader& reader) {
    calls.clear();
    for (const Data& item : data.Items()) calls.push_back(ReadCall(item, reader));
}

EventList::Call EventList::ReadCall(const Data& data, Reader& reader) {
    WrittenCall written;
    ReadFields(written, data, reader);
    if (!written.target || !written.call.IsText()) data.Fail("a call needs a target and a method");

    const std::string& name = written.call.Text();
    if (name == "SetActive") {
        bool active = false;
        ReadValue(active, written.argument, reader);
        return {written.target, [active](Object& node) { static_cast<Node&>(node).SetActive(active); }};
    }
    // The last dot splits, so `AudioSource.Play` gives the type `AudioSource` and the method
    // `Play`.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) data.Fail("expected SetActive or Component.Method");
    const TypeInfo& type = Types().Named(name.substr(0, dot), TypeInfo::Kind::Component, data);
    for (Component* component : written.target->Components()) {
        // The class must match exactly; a component derived from the named one is passed over.
        if (type.type != typeid(*component)) continue;
        for (const TypeInfo::Method& method : type.methods) {
            if (method.name == name.substr(dot + 1)) return {component, method.bind(written.argument, reader)};
        }
    }
    data.Fail("\"" + written.target->Name() + "\" offers no " + name);
}

// The methods take their object as a parameter, so they are copied as they are and only the
// targets move to the new tree.
void CopyValue(const EventList& from, EventList& to, const Remap& remap) {
    to = from;
    for (EventList::Call& call : to.calls) CopyValue(call.target, call.target, remap);
}

}  // namespace engine
