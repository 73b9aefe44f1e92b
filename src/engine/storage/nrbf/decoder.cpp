/*
 * Builds objects from a Document together with the templates in the header, which come here to
 * check what they take. The path alternates: a Shape visits the members of an object, MemberOf
 * finds the stored value, and Decode turns it into the member, which may be a record again. Spend,
 * Reach and the count of key comparisons bound the work, the depth and the search for keys.
 * Objects held by shared_ptr are kept by id, so that later references get the same object.
 */
#include "engine/storage/nrbf/decoder.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/storage/nrbf/registry.h"

namespace engine::nrbf {

namespace {

// An object held by value is copied for each reference to it, so a small stream could ask for endless work.
constexpr size_t kEffortPerByte = 4;
// Lets small streams repeat objects too: one of 1,000 bytes may spend 4,000 + 131,072 = 135,072.
constexpr size_t kSpareEffort = 1 << 17;
// Maps and sets search from the front. This allows one of 16,000 keys, far more than a game saves.
constexpr size_t kMostKeyComparisons = 1 << 27;

}  // namespace

// Keeps a reference to the document, which must outlive the decoder.
Decoder::Decoder(const Document& document, size_t streamSize)
    : document(document), effortLeft(streamSize * kEffortPerByte + kSpareEffort) {}

template <class Kind>
const Kind& Decoder::ObjectOf(const Value& value, std::string_view wanted) const {
    if (const auto* reference = std::get_if<Reference>(&value)) {
        const auto found = document.objects.find(reference->id);
        if (found == document.objects.end()) throw StorageError(fmt::format("The stream lacks {}", wanted));
        // An object of another kind goes on to the throw below, as do a null and a primitive.
        if (const auto* object = std::get_if<Kind>(&found->second)) return *object;
    }
    throw StorageError(fmt::format("The stream holds something else in place of {}", wanted));
}

void Decoder::Decode(const Value& value, std::string& target) {
    target = std::holds_alternative<Null>(value) ? "" : ObjectOf<std::string>(value, "a text");
    // The text was copied, so its length is charged again for each reference to it.
    Spend(target.size());
}

void Decoder::Decode(const Value& value, StoredObject& target) {
    if (std::holds_alternative<Null>(value)) {
        target = nullptr;
    } else {
        // The value is passed on and not the record, as sharing goes by the id in the reference.
        target = RegisteredByName(ObjectOf<Instance>(value, "a record").type->name).decode(*this, value);
    }
}

// Only the records themselves are checked: damage around them, in the map's class or its members' names, costs
// no more than the keys or values that it makes unknown.
void Decoder::Decode(const Value& value, OrderedMap<std::string, StoredObject>& target) {
    // Without a handler for lost records the map is read as strictly as any other class.
    if (!onLostRecord) return DecodeInstance(value, target);
    const Instance& instance = ObjectOf<Instance>(value, "a map");
    const std::string& name = ClassOf<OrderedMap<std::string, StoredObject>>()->name;
    if (instance.type->name != name) {
        onDamage(fmt::format("The stream holds {} in place of {}", Printable(instance.type->name), name));
    }
    Spend(instance.values.size() + 1);
    Reach(++depth);
    Items<std::string> keys{.areKeys = true};
    Decode(MemberOrNth(instance, "keys", 0), keys);
    // Taken as raw values, so that each record is built by itself below and can fail alone.
    const Array& values = ArrayOf(MemberOrNth(instance, "values", 1), false);
    if (keys.items.size() != values.values.size()) onDamage("A map's keys and values do not pair up");
    target.clear();
    // With three keys and two values, two records are tried.
    for (size_t i = 0; i < std::min(keys.items.size(), values.values.size()); ++i) {
        const std::string& key = keys.items[i];
        StoredObject record;
        // The first record built under a key stays. If that one failed, the key is still free and
        // a later record may take it.
        if (target.contains(key)) {
            onLostRecord(key, "The key is there twice");
        } else if (TryDecodeRecord(values.values[i], record, key)) {
            target[key] = std::move(record);
        }
    }
    --depth;
}

// A throw skips the steps that lower the depth again, so both depths are noted here and put back.
// Spent effort is not given back: failing records use up the stream's allowance too.
bool Decoder::TryDecodeRecord(const Value& value, StoredObject& target, const std::string& key) {
    const int outerDepth = depth;
    const int outerDeepest = deepest;
    std::vector<int32_t> known;
    // A std::map goes through its ids in ascending order, which the binary search below relies on.
    for (const auto& [id, entry] : shared) known.push_back(id);
    try {
        Decode(value, target);
        return true;
    } catch (const StorageError& error) {
        // What was half built of it must not stand in for an object that another record shares. Only those entries
        // go: the one being built around the map is still referred to.
        std::erase_if(shared, [&known](const auto& item) { return !std::ranges::binary_search(known, item.first); });
        depth = outerDepth;
        deepest = outerDeepest;
        onLostRecord(key, error.what());
        return false;
    }
}

const Instance& Decoder::InstanceOf(const Value& value, const std::string& className) {
    const auto& instance = ObjectOf<Instance>(value, className);
    if (instance.type->name != className) {
        throw StorageError(
            fmt::format("The stream holds {} in place of {}", Printable(instance.type->name), className));
    }
    // The extra one makes a record without members cost something as well.
    Spend(instance.values.size() + 1);
    return instance;
}

const Array& Decoder::ArrayOf(const Value& value, bool holdsKeys) {
    const auto& array = ObjectOf<Array>(value, "an array");
    Spend(array.values.size());
    // Adding n keys with a search from the front for each takes about half of n squared. The sum
    // runs over the whole stream: a map of 12,000 keys counts 72,000,000, and a second one goes
    // past the limit of 134,217,728.
    if (holdsKeys) keyComparisons += array.values.size() * array.values.size() / 2;
    if (keyComparisons > kMostKeyComparisons) throw StorageError("The stream's maps and sets are too large");
    return array;
}

Decoder::Shared& Decoder::SharedEntry(const Value& value, std::type_index type) {
    // Called for its check alone: past it the value is known to be a reference.
    ObjectOf<Instance>(value, "a record");
    // The first use creates an empty entry, which the caller fills. It may hold on to it, as
    // references into a std::map stay valid while nested objects add theirs.
    Shared& entry = shared[std::get<Reference>(value).id];
    if (entry.object && entry.object.Type() != type) throw StorageError("The stream uses one object as two classes");
    // An object met again is not walked again, so its known height is added: at depth 100, one of
    // height 30 goes past the 128 allowed. One still being built has height 0.
    Reach(depth + entry.height);
    return entry;
}

const Value& Decoder::MemberOf(const Instance& instance, std::string_view name) {
    const std::vector<Member>& members = instance.type->members;
    const auto found = std::ranges::find(members, name, &Member::name);
    if (found == members.end()) {
        throw StorageError(fmt::format("The stream's {} lacks the member {}", Printable(instance.type->name), name));
    }
    // Values lie in the order of the class's members, so the place of the name is the place of the
    // value.
    return instance.values[static_cast<size_t>(found - members.begin())];
}

const Value& Decoder::MemberOrNth(const Instance& instance, std::string_view name, size_t index) {
    const std::vector<Member>& members = instance.type->members;
    // When that place does not exist either, MemberOf throws.
    if (std::ranges::find(members, name, &Member::name) != members.end() || members.size() <= index) {
        return MemberOf(instance, name);
    }
    onDamage(fmt::format("The stream's {} lacks the member {}", Printable(instance.type->name), name));
    return instance.values[index];
}

uint64_t Decoder::BitsOf(const Value& value, PrimitiveType type) {
    const auto* primitive = std::get_if<Primitive>(&value);
    // Types are not converted: an Int32 where an Int64 is wanted fails.
    if (!primitive || primitive->type != type) throw StorageError("The stream holds a member of the wrong type");
    return primitive->bits;
}

void Decoder::Reach(int level) {
    if (level > kDeepest) throw StorageError("The stream's objects are nested too deeply");
    // The shared_ptr overload of Decode resets this mark and reads it back to learn the height of
    // what it built.
    deepest = std::max(deepest, level);
}

void Decoder::Spend(size_t effort) {
    // Compared first, as the unsigned subtraction would wrap round.
    if (effort > effortLeft) throw StorageError("The stream repeats its objects too often");
    effortLeft -= effort;
}

}  // namespace engine::nrbf
