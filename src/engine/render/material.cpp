/*
 * Gives access to a material's values by numeric id. A name is looked up once in a table, its
 * position there serves as the id, and the getters and setters follow the member pointer stored at
 * that position.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// At most one of the two pointers is set, so asking for a colour by a float's id finds null and
// yields clear.
struct Property {
    std::string_view name;
    float Material::Values::*number = nullptr;
    Color Material::Values::*color = nullptr;
};

using Values = Material::Values;

constexpr std::array<Property, 8> kProperties{{{"_Alpha", &Values::alpha},
                                               {"_Flash", &Values::flash},
                                               {"_Glow", &Values::glow},
                                               {"_Rim", &Values::rim},
                                               {"_Gloss", &Values::gloss},
                                               {"_Fill", &Values::fill},
                                               {"_Color", nullptr, &Values::color},
                                               {"_FlashColor", nullptr, &Values::flashColor}}};

// Out-of-range ids give an empty property, which getters and setters treat as unknown.
Property Find(int id) {
    return id >= 0 && id < std::ssize(kProperties) ? kProperties[id] : Property{};
}

}  // namespace

// "_Glow" gives 2; an unknown name gives the table's size, 8, which Find rejects. Reordering the
// table changes the ids.
int Material::PropertyId(std::string_view name) {
    return static_cast<int>(std::ranges::find(kProperties, name, &Property::name) - kProperties.begin());
}

float Material::GetFloat(int property) const {
    const auto member = Find(property).number;
    return member ? values.*member : 0;
}

void Material::SetFloat(int property, float value) {
    if (const auto member = Find(property).number) values.*member = value;
}

Color Material::GetColor(int property) const {
    const auto member = Find(property).color;
    return member ? values.*member : kClear;
}

void Material::SetColor(int property, Color value) {
    if (const auto member = Find(property).color) values.*member = value;
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    copy->values = values;
    return copy;
}

void Material::ReadContent(const Data& data, Reader& reader) {
    ReadFields(values, data, reader);
}

}  // namespace engine
