#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/parse.h"
#include "engine/storage/storage_error.h"
#include "engine/storage/stored.h"

namespace engine {

/// An element of an XML document that has been read.
struct XmlElement {
    /// The root element. Throws StorageError when the text is not XML.
    static XmlElement Parse(std::string_view text);

    /// The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;

    /// Fills a record declared with ENGINE_STORED, a vector, a string, an int, a float or a bool. A member is the
    /// child element of its name, and keeps its default without one; a vector has an item for each child.
    template <class T>
    void ReadInto(T& value) const;

    std::string name;
    std::string text;
    std::vector<XmlElement> children;
};

/// Reads a record from a document whose root element has the record's class name, without its namespace.
/// Throws StorageError.
template <StoredRecord T>
T ReadXml(std::string_view text) {
    const XmlElement root = XmlElement::Parse(text);
    if (root.name != T::kStoredName.substr(T::kStoredName.find_last_of(".+") + 1)) {
        throw StorageError("<" + root.name + "> was not expected");
    }
    T record{};
    root.ReadInto(record);
    return record;
}

template <class T>
void XmlElement::ReadInto(T& value) const {
    if constexpr (StoredRecord<T>) {
        ForEachStoredMember(value, [this](std::string_view memberName, auto& member) {
            if (const XmlElement* child = Child(memberName)) child->ReadInto(member);
        });
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = text;
    } else if constexpr (std::is_arithmetic_v<T>) {
        const std::optional<T> parsed = ParseText<T>(text);
        if (!parsed) throw StorageError("<" + name + "> cannot hold '" + text + "'");
        value = *parsed;
    } else {
        value.clear();
        for (const XmlElement& child : children) child.ReadInto(value.emplace_back());
    }
}

}  // namespace engine
