/*
 * Hands out object ids and fills their slots for the Encoder's templates, and passes stored
 * objects to the encoder registered for their type.
 */
#include "engine/storage/nrbf/encoder.h"

#include "engine/storage/nrbf/registry.h"

namespace engine::nrbf {

Value Encoder::Encode(const std::string& text) {
    return Store(NewObject(), text);
}

Value Encoder::Encode(const StoredObject& object) {
    return object ? RegisteredByType(object.Type()).encode(*this, object) : Null{};
}

Reference Encoder::NewObject() {
    // Ids count up from 1. The slot is taken at once, so that objects nested inside get later ids.
    const auto id = static_cast<int32_t>(document.objects.size() + 1);
    document.objects.try_emplace(id);
    return {id};
}

Value Encoder::Store(Reference id, Object object) {
    document.objects[id.id] = std::move(object);
    return id;
}

void Encoder::Descend() {
    if (++depth > kDeepest) throw StorageError("The objects are nested too deeply to be stored");
}

}  // namespace engine::nrbf
