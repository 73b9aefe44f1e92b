#pragma once

#include "engine/storage/nrbf/decoder.h"
#include "engine/storage/nrbf/encoder.h"
#include "engine/storage/nrbf/registry.h"

/// Object graphs to MS-NRBF streams and back. T is anything that a stored member can be (see stored.h).
namespace engine {

/// Throws StorageError when a StoredObject holds a class that is not registered.
template <class T>
std::string Serialize(const T& root) {
    return nrbf::Write(nrbf::Encoder::DocumentOf(root));
}

/// What a lenient read is told of the damage that it passes over.
struct Losses {
    /// A record of a map from text to StoredObject that cannot be built, which is left out.
    std::function<void(const std::string& key, const std::string& why)> onLostRecord;
    /// Damage elsewhere: the stream is read up to it, and what it holds whole before that is kept. Needed with the
    /// other.
    std::function<void(const std::string& why)> onDamage;
};

/// Throws StorageError when the bytes are damaged or hold anything but a T. What follows the stream is ignored.
/// With `losses.onLostRecord`, each record of a map from text to StoredObject is built on its own, and what can be of a
/// damaged stream is kept; only damage that leaves no T at all throws.
template <class T>
T Deserialize(std::string_view bytes, const Losses& losses = {}) {
    const nrbf::Class* expected = nullptr;
    if constexpr (StoredRecord<T>) {
        expected = nrbf::ClassOf<T>().get();
    } else if constexpr (nrbf::SharedPointer<T>) {
        expected = nrbf::ClassOf<typename T::element_type>().get();
    }
    std::string damage;
    const bool isLenient = losses.onLostRecord != nullptr;
    const nrbf::Document document =
        isLenient ? nrbf::ReadUpToDamage(bytes, expected, damage) : nrbf::Read(bytes, expected);
    T root{};
    nrbf::Decoder decoder(document, bytes.size());
    decoder.onLostRecord = losses.onLostRecord;
    decoder.onDamage = losses.onDamage;
    try {
        decoder.DecodeRoot(root);
    } catch (const StorageError&) {
        // The root could not be built for what the damage cut off.
        if (!damage.empty()) throw StorageError(damage);
        throw;
    }
    if (!damage.empty()) losses.onDamage(damage);
    return root;
}

/// Lets records and containers stand in a StoredObject; their members need no registration of their own.
/// Call it where a folder lists its types, so that every run can read what any run wrote.
template <class... T>
void RegisterStored() {
    (nrbf::Register({
         .type = typeid(T),
         .name = nrbf::NameOf<T>(),
         .encode = [](nrbf::Encoder& encoder, const StoredObject& object) { return encoder.Encode(object.As<T>()); },
         .decode =
             [](nrbf::Decoder& decoder, const nrbf::Value& value) {
                 std::shared_ptr<T> object;
                 decoder.Decode(value, object);
                 return StoredObject(std::move(object));
             },
     }),
     ...);
}

}  // namespace engine
