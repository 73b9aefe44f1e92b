/*
 * Reads and copies objects through a table of their fields, each a name, an offset and the
 * functions for its type. Reading looks up every key of the data in that table and hands the value
 * to the matching `ReadValue`, which reports a failure on the piece of data at fault. Copying
 * walks the same table with a `Remap`, which must be filled with `Add` and then sealed before
 * `Find` is used.
 */
#include "engine/content/fields.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/types.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

template <class Items, class Name>
std::string ListNames(const Items& items, Name name) {
    std::string names;
    for (const auto& item : items) names.append(names.empty() ? "" : ", ").append(item.*name);
    return names.empty() ? "none" : names;
}

// NaN is refused because it compares false with everything, so it would slip through the checks on
// the order of keys and stops.
float ReadNumber(const Data& data) {
    const std::optional<float> number = ParseFloat(data.Text());
    if (!number || std::isnan(*number)) data.Fail(fmt::format("\"{}\" is not a number", data.Text()));
    return *number;
}

/// A list of numbers, or one number for all axes.
template <class Vector>
void ReadVector(Vector& value, const Data& data) {
    if (data.IsText()) {
        value = Vector(ReadNumber(data));
        return;
    }
    if (std::ssize(data.Items()) != Vector::length()) data.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int axis = 0; axis < Vector::length(); ++axis) value[axis] = ReadNumber(data.Items()[axis]);
}

}  // namespace

void Remap::Add(const Object& original, Object& copy) {
    copies.emplace_back(original.GetIdentity().Key(), &copy);
}

// `Find` searches by halves and so needs the pairs in order of key; after a further `Add`, seal
// again.
void Remap::Seal() {
    std::ranges::sort(copies, {}, &std::pair<std::uint64_t, Object*>::first);
}

Object* Remap::Find(Identity original) const {
    const auto found = std::ranges::lower_bound(copies, original.Key(), {}, &std::pair<std::uint64_t, Object*>::first);
    // `lower_bound` gives the first key not below the wanted one: with keys 3 and 7, a search for
    // 5 lands on 7 and must be turned down.
    return found != copies.end() && found->first == original.Key() ? found->second : nullptr;
}

// `names` is the macro's argument list as text, such as `lamp, speed`. Its pieces must match
// `added` in number and order, since the two are walked in step.
void FieldList::Append(std::string_view names, std::initializer_list<Field> added) {
    const Field* next = added.begin();
    for (const std::string_view name : Split(names, ',')) {
        fields.push_back(*next++);
        fields.back().name = Trim(name);
    }
}

// Fields without a key in the data keep what the object already held, so defaults survive.
void FieldList::Read(void* object, const Data& data, Reader& reader) const {
    for (const auto& [key, value] : data.Entries()) {
        // From the back: a class's own field hides one of the same name in its base.
        const auto field = std::ranges::find(fields.rbegin(), fields.rend(), key.Text(), &Field::name);
        if (field == fields.rend()) {
            key.Fail(fmt::format("{} has no field \"{}\" (it has: {})", ShortTypeName(type), key.Text(),
                                 ListNames(fields, &Field::name)));
        }
        // The offset was measured from the start of a sample, so `object` must point to the start
        // of the same class.
        field->ops->read(static_cast<char*>(object) + field->offset, value, reader);
    }
}

void FieldList::Copy(const void* from, void* to, const Remap& remap) const {
    for (const Field& field : fields) {
        field.ops->copy(static_cast<const char*>(from) + field.offset, static_cast<char*>(to) + field.offset, remap);
    }
}

void ReadValue(bool& value, const Data& data, Reader&) {
    if (data.Text() != "true" && data.Text() != "false") data.Fail("expected true or false");
    value = data.Text() == "true";
}

void ReadValue(float& value, const Data& data, Reader&) {
    value = ReadNumber(data);
}

void ReadValue(std::string& value, const Data& data, Reader&) {
    value = data.IsNull() ? "" : data.Text();
}

void ReadValue(Vec2& value, const Data& data, Reader&) {
    ReadVector(value, data);
}

void ReadValue(Vec3& value, const Data& data, Reader&) {
    ReadVector(value, data);
}

void ReadValue(Vec4& value, const Data& data, Reader&) {
    ReadVector(value, data);
}

void ReadValue(Quat& value, const Data& data, Reader&) {
    Vec3 degrees;
    ReadVector(degrees, data);
    value = Euler(degrees);
}

void ReadValue(Color& value, const Data& data, Reader&) {
    const std::optional<Color> color = data.IsText() ? Color::Parse(data.Text()) : std::nullopt;
    if (!color) data.Fail(R"(expected a colour in quotes, such as "#ffd27f")");
    value = *color;
}

void ReadValue(Curve& value, const Data& data, Reader&) {
    value = {};
    if (data.IsText()) {
        value = Curve::Constant(ReadNumber(data));
        return;
    }
    // A map with the single key `linear` has its keys joined by `Straighten`; a bare list goes
    // through `Smooth`.
    const Data* linear = data.IsMap() && data.Entries().size() == 1 ? data.Find("linear") : nullptr;
    const std::span<const Data> keys = linear ? linear->Items() : data.Items();
    for (const Data& key : keys) {
        const std::span<const Data> numbers = key.Items();
        if (numbers.size() != 2 && numbers.size() != 3) key.Fail("a key is [time, value] or [time, value, slope]");
        const float time = ReadNumber(numbers[0]);
        // Only a step back in time fails; two keys may share one time.
        if (!value.keys.empty() && time < value.keys.back().time) key.Fail("keys must be in order of time");
        value.keys.push_back({time, ReadNumber(numbers[1])});
    }
    linear ? value.Straighten() : value.Smooth();
    // Written slopes go in after the whole curve has been shaped, so that they have the last word:
    // `[1, 5, 0]` sets the slope to 0 on both sides of its key.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].Items().size() == 3)
            value.keys[i].inSlope = value.keys[i].outSlope = ReadNumber(keys[i].Items()[2]);
    }
}

void ReadValue(Gradient& value, const Data& data, Reader& reader) {
    value = {};
    if (data.IsText()) return ReadValue(value.stops.emplace_back().color, data, reader);
    for (const Data& stop : data.Items()) {
        if (stop.Items().size() != 2) stop.Fail("a stop is [time, colour]");
        const float time = ReadNumber(stop.Items()[0]);
        if (!value.stops.empty() && time < value.stops.back().time) stop.Fail("stops must be in order of time");
        value.stops.push_back({time});
        ReadValue(value.stops.back().color, stop.Items()[1], reader);
    }
}

void ReadValue(AnyEnum& value, const Data& data, Reader&) {
    value = {};
    if (data.IsNull()) return;
    // In `Side.Left`, `Side` picks the enumeration and `Left` the member. The last dot splits, so
    // the enumeration's name may itself hold dots.
    const std::size_t dot = data.Text().rfind('.');
    if (dot == std::string::npos) data.Fail("expected Enumeration.Member");
    value.info = &Types().EnumNamed(data.Text().substr(0, dot), data);
    const EnumInfo::Member* member = value.info->Find(data.Text().substr(dot + 1));
    if (!member) {
        data.Fail(
            fmt::format("\"{}\" is none of: {}", data.Text(), ListNames(value.info->members, &EnumInfo::Member::name)));
    }
    value.value = member->value;
}

// `max` is unsigned to hold the top of a 64-bit unsigned type. `cmp_greater` compares by value,
// where a plain `>` would turn -1 into a huge number and refuse it. An 8-bit unsigned field passes
// 0 and 255, so 256 fails.
std::int64_t detail::ReadInteger(const Data& data, std::int64_t min, std::uint64_t max) {
    const std::optional<std::int64_t> number = ParseInteger(data.Text());
    if (!number || *number < min || std::cmp_greater(*number, max)) {
        data.Fail(fmt::format("\"{}\" is not a whole number from {} to {}", data.Text(), min, max));
    }
    return *number;
}

int detail::ReadEnum(const Data& data, const EnumInfo& info) {
    const EnumInfo::Member* member = info.Find(data.Text());
    if (!member) {
        data.Fail(fmt::format("\"{}\" is none of: {}", data.Text(), ListNames(info.members, &EnumInfo::Member::name)));
    }
    return member->value;
}

// The copy gets the class that `from` has at run time. Field offsets count from the start of that
// whole object, which `dynamic_cast` to `void*` finds even where the `Record` part lies further
// in.
std::unique_ptr<Record> detail::CopyRecord(const Record& from, const Remap& remap) {
    const TypeInfo& type = Types().Of(typeid(from));
    std::unique_ptr<Record> copy(type.makeRecord());
    type.ops.copy(dynamic_cast<const void*>(&from), dynamic_cast<void*>(copy.get()), remap);
    return copy;
}

}  // namespace engine
