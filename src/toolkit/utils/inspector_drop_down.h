#pragma once

#include "engine/content/fields.h"

namespace Oxa::inline Utils {

/// One value that a designer has picked, such as a handle to a template. Content writes just the value.
template <class T>
class InspectorDropDownBase {
public:
    const T& Value() const { return item; }
    void SetValue(T value) { item = std::move(value); }

    void ReadContent(const engine::Data& data, engine::Reader& reader) { ReadValue(item, data, reader); }

    T item{};
    ENGINE_FIELDS(InspectorDropDownBase, item)
};

template <class T>
using InspectorDropDown = InspectorDropDownBase<T>;

}  // namespace Oxa::inline Utils
