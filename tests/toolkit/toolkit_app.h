#pragma once

#include "support/allocations.h"
#include "support/test_app.h"
#include "toolkit/types.h"

namespace test {

/// The engine with the toolkit's types, the test's own classes and these content files.
template <class... Classes>
TestApp ToolkitApp(std::map<std::string, std::string> files = {}) {
    return TestApp({.types = {Oxa::RegisterToolkitTypes, TypesOf<Classes...>}, .files = std::move(files)});
}

template <class T>
T* TemplateOf(std::string_view id) {
    return engine::Content::Find<engine::Node>(id)->GetComponent<T>();
}

inline constexpr float kFrame = 1 / 60.0F;

}  // namespace test
