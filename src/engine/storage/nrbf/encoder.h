/*
 * Walks an object graph and stores it as plain data, taking an object's id before encoding what it
 * holds. Two pointers to one object become references to one id, while an object held by value is
 * stored anew at each place.
 */
#pragma once

#include <map>

#include "engine/storage/nrbf/shapes.h"

namespace engine::nrbf {

/// Turns an object graph into a Document.
class Encoder {
public:
    template <class T>
    static Document DocumentOf(const T& root) {
        Encoder encoder;
        if constexpr (Scalar<T>) {
            // A root has to be an object, as the document names it by id, so a scalar is stored as
            // an instance.
            encoder.EncodeInstance(root, encoder.NewObject());
        } else {
            encoder.Encode(root);
        }
        // The root took the first id, which is 1. A null root leaves no objects.
        encoder.document.rootId = encoder.document.objects.empty() ? 0 : 1;
        return std::move(encoder.document);
    }

    template <class T>
    Value Encode(const T& value) {
        if constexpr (Scalar<T>) {
            return ToPrimitive(value);
        } else {
            return EncodeInstance(value, NewObject());
        }
    }

    template <class T>
    Value Encode(const std::shared_ptr<T>& object) {
        if (!object) return Null{};
        // The type is part of the key because an object and its first member can share an address.
        Reference& id = shared[{object.get(), typeid(T)}];
        // The id is set before the object is encoded, so a pointer back to it from inside becomes
        // a reference and not endless recursion.
        if (id.id == 0) EncodeInstance(*object, id = NewObject());
        return id;
    }

    template <class T>
    Value Encode(const Items<T>& source) {
        const Reference id = NewObject();
        Array array{SlotTypeOf(std::type_identity<T>{})};
        for (const T& item : source.items) array.values.push_back(Encode(item));
        return Store(id, std::move(array));
    }

    Value Encode(const std::string& text);
    Value Encode(const StoredObject& object);

private:
    template <class T>
    Value EncodeInstance(const T& object, Reference id) {
        Instance instance{ClassOf<T>()};
        Descend();
        Shape<T>::Visit(object,
                        [&](std::string_view, const auto& member) { instance.values.push_back(Encode(member)); });
        --depth;
        return Store(id, std::move(instance));
    }

    Reference NewObject();
    Value Store(Reference id, Object object);
    void Descend();

    Document document;
    std::map<std::pair<const void*, std::type_index>, Reference> shared;
    int depth = 0;
};

}  // namespace engine::nrbf
