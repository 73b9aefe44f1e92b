/*
 * Turns a Document into a string of bytes, with numbers in little-endian order. A Writer serves
 * one stream: it writes the header, then the objects by ascending id, then the end mark. Two
 * records of what has gone out steer it: the written ids keep a text or the library from appearing
 * twice, and the class records let later instances point back to the first of their class.
 */
#include <set>

#include "engine/storage/nrbf/wire.h"

namespace engine::nrbf {

namespace {

constexpr std::string_view kLibraryName = "Vossel";

/// Writes objects in the order of their ids; a text stands where it is first used.
class Writer {
public:
    // The library takes the id after the highest object id, so the two cannot clash: objects 1 to
    // 7 give it 8. This relies on the objects being sorted by id.
    explicit Writer(const Document& document)
        : document(document), libraryId(document.objects.empty() ? 1 : document.objects.rbegin()->first + 1) {}

    std::string WriteStream() {
        constexpr int32_t kNoHeaders = -1;
        Code(RecordType::StreamHeader);
        for (const int32_t field : {document.rootId, kNoHeaders, kMajorVersion, kMinorVersion}) Int32(field);
        if (document.rootId == 0) Code(RecordType::Null);
        for (const auto& [id, object] : document.objects) WriteOnce(id, object);
        Code(RecordType::MessageEnd);
        // Moves the result out, so this can be called only once for each Writer.
        return std::move(bytes);
    }

private:
    void WriteOnce(int32_t id, const Object& object) {
        // Marks the id before writing. A text already written inside an earlier object is skipped
        // when the main loop reaches it.
        if (written.insert(id).second) std::visit([&](const auto& body) { WriteObject(id, body); }, object);
    }

    void WriteObject(int32_t id, const std::string& text) {
        Begin(RecordType::String, id);
        Text(text);
    }

    void WriteObject(int32_t id, const Instance& instance) {
        const Class& type = *instance.type;
        // The first instance of a class name carries the full description. If that is object 3, a
        // later object 5 writes ClassWithId, 5, 3 and then its values. The keys are views of names
        // owned by the document's classes.
        if (const auto [first, isFirst] = classRecords.try_emplace(type.name, id); isFirst) {
            WriteClass(id, type);
        } else {
            Begin(RecordType::ClassWithId, id);
            Int32(first->second);
        }
        // The values carry no names, so they must match the members in number and order.
        for (size_t i = 0; i < type.members.size(); ++i) WriteSlot(type.members[i].type, instance.values[i]);
    }

    void WriteObject(int32_t id, const Array& array) {
        const BinaryType kind = array.elementType.kind;
        Begin(kind == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
              : kind == BinaryType::String  ? RecordType::ArraySingleString
                                            : RecordType::ArraySingleObject,
              id);
        Count(array.values.size());
        // Stated once for the array, so that its elements are written as bare bits.
        if (kind == BinaryType::Primitive) Code(array.elementType.primitive);
        for (const Value& value : array.values) WriteSlot(array.elementType, value);
    }

    void WriteClass(int32_t id, const Class& type) {
        // Comes before Begin, because the class record refers to the library's id and another
        // record must not start inside it.
        if (!type.isSystem) WriteLibraryOnce();
        Begin(type.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        Text(type.name);
        Count(type.members.size());
        // Three passes, since the stream holds all the names, then all the kinds, then the details
        // of those kinds that have any.
        for (const Member& member : type.members) Text(member.name);
        for (const Member& member : type.members) Code(member.type.kind);
        for (const Member& member : type.members) WriteTypeDetails(member.type);
        if (!type.isSystem) Int32(libraryId);
    }

    void WriteLibraryOnce() {
        if (!written.insert(libraryId).second) return;
        Begin(RecordType::Library, libraryId);
        Text(kLibraryName);
    }

    void WriteTypeDetails(const SlotType& type) {
        using enum BinaryType;
        if (type.kind == Primitive || type.kind == PrimitiveArray) Code(type.primitive);
        if (type.kind == SystemClass || type.kind == Class) Text(type.className);
        if (type.kind == Class) Int32(libraryId);
    }

    void WriteSlot(const SlotType& type, const Value& value) {
        if (const auto* primitive = std::get_if<Primitive>(&value)) {
            // A slot declared primitive has its type in the class or array record. Elsewhere the
            // value must bring its own type.
            if (type.kind != BinaryType::Primitive) {
                Code(RecordType::MemberPrimitiveTyped);
                Code(primitive->type);
            }
            Bits(primitive->bits, SizeOf(primitive->type));
        } else if (const auto* reference = std::get_if<Reference>(&value)) {
            WriteReference(reference->id);
        } else {
            Code(RecordType::Null);
        }
    }

    void WriteReference(int32_t id) {
        // Throws std::out_of_range when the document has no object of this id.
        const Object& target = document.objects.at(id);
        // A text is written in place at its first use. Other objects are only referred to, even
        // when their record comes later in the stream.
        if (std::holds_alternative<std::string>(target) && !written.contains(id)) return WriteOnce(id, target);
        Begin(RecordType::MemberReference, id);
    }

    void Begin(RecordType record, int32_t id) {
        Code(record);
        Int32(id);
    }

    void Text(std::string_view text) {
        size_t length = text.size();
        // Seven bits to a byte, lowest first, with the high bit set while more follow: a length of
        // 300 becomes AC 02. The length counts bytes, not characters.
        for (; length >= 128; length >>= 7) Bits(length | 128, 1);
        Bits(length, 1);
        bytes += text;
    }

    void Code(auto enumerator) { Bits(static_cast<uint8_t>(enumerator), 1); }
    void Count(size_t count) { Bits(count, 4); }
    void Int32(int32_t value) { Bits(static_cast<uint32_t>(value), 4); }

    // Writes the lowest bytes first and drops those beyond the size. A size of 0 writes nothing.
    void Bits(uint64_t bits, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(bits >> (8 * i) & 255);
    }

    const Document& document;
    const int32_t libraryId;
    std::string bytes;
    std::set<int32_t> written;
    std::map<std::string_view, int32_t> classRecords;
};

}  // namespace

std::string Write(const Document& document) {
    return Writer(document).WriteStream();
}

}  // namespace engine::nrbf
