#pragma once

#include "engine/storage/nrbf/document.h"
#include "engine/storage/stored.h"

namespace engine::nrbf {

class Decoder;
class Encoder;

/// A class that may stand where a StoredObject is stored. No file can have any other built there.
struct RegisteredClass {
    std::type_index type;
    std::string name;
    Value (*encode)(Encoder&, const StoredObject&);
    StoredObject (*decode)(Decoder&, const Value&);
};

/// Registering a class again does nothing; two classes of one name are a logic error.
void Register(RegisteredClass entry);

/// Both throw StorageError for a class that is not registered.
const RegisteredClass& RegisteredByType(std::type_index type);
const RegisteredClass& RegisteredByName(const std::string& name);

}  // namespace engine::nrbf
