#pragma once

#include <source_location>

#include "engine/core/delegate.h"
#include "engine/input/key.h"
#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/storage/serializer.h"

namespace CorvelUtils::Utilities {

// General-purpose functions for level code. Those that wait are in deferred_calls.h.

/// Runs the action, and logs how long it took in real seconds.
void ShowExecutionTime(const engine::Action& act);

std::string RemoveWhitespace(std::string_view input);
/// Empty pieces are dropped.
std::vector<std::string> SplitString(std::string_view source, std::string_view splitter);
/// Throws `std::invalid_argument` for a character that names no key.
std::vector<engine::Key> GetKeyCodesFromString(std::string_view str);
/// Differs from run to run, whatever the game's seed.
std::string GenerateRandomString(int size);
engine::Color ConvertColor(int r, int g, int b);

/// Both set the size of an orthographic camera, for a picture of 100 pixels to the unit.
void FitTheScreenWidth(engine::Camera& camera, int screenW, int screenH, float widthImg);
void FitTheScreenHeight(engine::Camera& camera, int screenW, int screenH, float heightImg);
/// The first of `minMaxPosY` at 4:3 and the second at 16:9, extrapolated beyond both.
float CalculateDistanceByAspect(engine::Vec2 screenSize, engine::Vec2 minMaxPosY);

void ClearContainer(const engine::Node& container);
/// These three reach the object and all below it; the first two do nothing without one.
void SetLayerRecursively(engine::Node* go, int layerNumber);
void ActivateGoRecursively(engine::Node* go, bool activate);
void SetSortingPropsToChilders(std::string_view sortingLayer, int sortingOrder, const engine::Node& objGO);

void SetPosition(engine::Node& tObject, engine::Vec3 pos, bool local);
void SetXPosition(engine::Node& tObject, float value, bool local);
void SetYPosition(engine::Node& tObject, float value, bool local);
void SetZPosition(engine::Node& tObject, float value, bool local);

/// The length of the record in a save file, in bytes.
template <class T>
std::size_t GetObjectSize(const T& obj) {
    return engine::Serialize(obj).size();
}

/// Adds a component of exactly the class `T`, and gives it the original's described fields.
template <class T>
T* CopyComponent(const T& original, engine::Node& destination) {
    T* copy = destination.AddComponent<T>();
    engine::FieldList::Of(original).Copy(&original, copy, {});
    return copy;
}

/// `GetVariableName<&Door::width>()` is "width".
template <auto Member>
requires std::is_member_object_pointer_v<decltype(Member)> std::string_view GetVariableName() {
    // The compiler's own name for this function spells out "Member = &Door::width".
    std::string_view text = std::source_location::current().function_name();
    text.remove_prefix(text.find("Member = "));
    text = text.substr(0, text.find_first_of(";]"));
    return text.substr(text.rfind(':') + 1);
}

template <engine::DescribedEnum T>
T RandomEnumValue() {
    const std::vector<T>& values = engine::EnumValues<T>();
    return values[engine::Random().Range(0, static_cast<int>(values.size()))];
}

template <class List>
List& Swap(List& list, int indexA, int indexB) {
    std::swap(list.at(indexA), list.at(indexB));
    return list;
}

template <class T>
std::vector<T> RandomizeList(std::vector<T> list) {
    for (int left = static_cast<int>(list.size()); left > 1; --left)
        Swap(list, left - 1, engine::Random().Range(0, left));
    return list;
}

}  // namespace CorvelUtils::Utilities
