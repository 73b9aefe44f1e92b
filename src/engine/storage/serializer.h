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

/// Throws StorageError when the bytes are damaged or hold anything but a T. What follows the stream is ignored.
/// With `onLostRecord`, a record of a map from text to StoredObject that cannot be built is left out and reported
/// with its key, and the rest is kept.
template <class T>
T Deserialize(std::string_view bytes,
              std::function<void(const std::string& key, const std::string& why)> onLostRecord = nullptr) {
    const nrbf::Class* expected = nullptr;
    if constexpr (StoredRecord<T>) {
        expected = nrbf::ClassOf<T>().get();
    } else if constexpr (nrbf::SharedPointer<T>) {
        expected = nrbf::ClassOf<typename T::element_type>().get();
    }
    const nrbf::Document document = nrbf::Read(bytes, expected);
    T root{};
    nrbf::Decoder decoder(document, bytes.size());
    decoder.onLostRecord = std::move(onLostRecord);
    decoder.DecodeRoot(root);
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
