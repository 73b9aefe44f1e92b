/*
 * Parses text with pugixml and copies the elements into a tree of XmlElement, which does not refer
 * to the pugixml document that Parse drops.
 */
#include "engine/storage/xml.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {

namespace {

// The root has depth 0, so 65 levels pass; the limit keeps the recursion from exhausting the
// stack.
constexpr int kDeepest = 64;

XmlElement Convert(const pugi::xml_node& node, int depth) {
    if (depth > kDeepest) throw StorageError("The XML text is nested too deeply");
    XmlElement element{.name = node.name(), .text = node.text().get()};
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        throw StorageError(fmt::format("The text is not XML from byte {}: {}", result.offset, result.description()));
    }
    return Convert(document.document_element(), 0);
}

// The result points into `children`, so it holds only while this element lives and that vector is
// unchanged.
const XmlElement* XmlElement::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found != children.end() ? &*found : nullptr;
}

}  // namespace engine
