/*
 * Keeps one program-wide table of storable classes, which Register fills and the two lookups
 * search from front to back, by C++ type or by stored name. The lookups hand out references into
 * the table itself, and nothing here removes or replaces an entry.
 */
#include "engine/storage/nrbf/registry.h"

#include <algorithm>
#include <deque>

#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/storage/storage_error.h"

namespace engine::nrbf {

namespace {

/// Describes the program and not a run of it, so it outlives the application.
std::deque<RegisteredClass>& Classes() {
    // Made on the first call, so a static initialiser in another source file can register before
    // this file's own have run. Appending to a deque moves no element, so references given out
    // earlier stay valid.
    static std::deque<RegisteredClass> classes;
    return classes;
}

const RegisteredClass* Find(const auto& key, auto member) {
    const auto found = std::ranges::find(Classes(), key, member);
    return found != Classes().end() ? &*found : nullptr;
}

}  // namespace

void Register(RegisteredClass entry) {
    const RegisteredClass* known = Find(entry.name, &RegisteredClass::name);
    if (known && known->type != entry.type) throw std::logic_error("Two stored classes are named " + entry.name);
    if (!known) Classes().push_back(std::move(entry));
}

const RegisteredClass& RegisteredByType(std::type_index type) {
    if (const RegisteredClass* known = Find(type, &RegisteredClass::type)) return *known;
    throw StorageError("The class " + FullTypeName(type) + " is not registered for storing");
}

const RegisteredClass& RegisteredByName(const std::string& name) {
    if (const RegisteredClass* known = Find(name, &RegisteredClass::name)) return *known;
    throw StorageError("The stream holds the unknown class " + Printable(name));
}

}  // namespace engine::nrbf
