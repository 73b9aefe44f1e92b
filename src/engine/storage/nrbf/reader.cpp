/*
 * Reads a stream from front to back in one pass and collects its objects in a Document. Input cuts
 * fields off the bytes and names the position when one does not fit; Reader goes from record to
 * record and recurses where an object stands inside another. Classes are remembered by id for
 * later records that reuse them, and references are gathered and checked at the end. Any damage is
 * thrown as a StorageError, and ReadStream decides whether it fails the reading or merely ends it.
 */
#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "engine/storage/nrbf/wire.h"
#include "engine/storage/storage_error.h"

namespace engine::nrbf {

namespace {

/// Takes the format's basic fields off the input, never past its end.
class Input {
public:
    explicit Input(std::string_view bytes) : bytes(bytes) {}

    [[noreturn]] void Fail(std::string_view reason) const {
        throw StorageError(fmt::format("The stream is damaged at byte {}: {}", position, reason));
    }

    std::string_view Take(size_t count) {
        // Compared with what is left, as position + count could overflow. The position does not
        // pass the end, so the subtraction cannot wrap.
        if (count > bytes.size() - position) Fail("it ends too early");
        position += count;
        return bytes.substr(position - count, count);
    }

    // The lowest byte comes first: 2C 01 00 00 gives 44 + 1 * 256 = 300. A size of 0 reads nothing
    // and gives 0.
    uint64_t Bits(int size) {
        uint64_t bits = 0;
        for (int i = 0; i < size; ++i) bits |= uint64_t{Byte()} << (8 * i);
        return bits;
    }

    uint8_t Byte() { return static_cast<uint8_t>(Take(1)[0]); }
    int32_t Int32() { return static_cast<int32_t>(Bits(4)); }

    size_t Count() {
        const int32_t count = Int32();
        // Turned into a size_t, a negative count would become a huge one.
        if (count < 0) Fail("a count is negative");
        return static_cast<size_t>(count);
    }

    std::string_view Text() {
        uint64_t length = 0;
        // Each byte gives seven bits, the lowest first, and its top bit says that another follows:
        // AC 02 gives 44 + 2 * 128 = 300. The shifts 0 to 28 allow five bytes.
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t part = Byte();
            length |= uint64_t{part & 127u} << shift;
            if (part < 128) return Take(length);
        }
        Fail("a text's length does not end");
    }

private:
    std::string_view bytes;
    size_t position = 0;
};

// Serves for one stream: ReadStream moves the document out at its end.
class Reader {
public:
    Reader(std::string_view bytes, const Class* expected)
        : in(bytes), expected(expected), nullsLeft(bytes.size() + kSpareNulls) {}

    /// With `damage`, damage after the header ends the reading and is told there; the objects read whole are kept.
    Document ReadStream(std::string* damage) {
        // Stands outside the try, so a bad header throws even when damage is asked for.
        ReadHeader();
        try {
            for (RecordType record = NextRecord(); record != RecordType::MessageEnd; record = NextRecord()) {
                if (record != RecordType::Null) ReadObject(record, 0);
            }
            // A whole stream that names an object it lacks is damaged as one cut short is: only what refers to
            // that object is lost.
            if (document.rootId != 0 || !document.objects.empty()) referenced.push_back(document.rootId);
            // Checked after the last record, since a reference may name an object that comes later
            // in the stream.
            for (const int32_t id : referenced) {
                if (!document.objects.contains(id)) in.Fail(fmt::format("object {} is missing", id));
            }
        } catch (const StorageError& error) {
            if (!damage) throw;
            *damage = error.what();
            // These slots were reserved but not filled. Objects nested in them that were read
            // whole have left this list and are kept.
            for (const int32_t id : unfinished) document.objects.erase(id);
        }
        return std::move(document);
    }

private:
    // Every other value takes at least a byte of input; five bytes can claim two billion nulls.
    static constexpr size_t kSpareNulls = 65536;

    void ReadHeader() {
        if (RecordType{in.Byte()} != RecordType::StreamHeader) in.Fail("it has no header");
        document.rootId = in.Int32();
        in.Int32();  // The id of the headers of a remote call.
        if (in.Int32() != kMajorVersion || in.Int32() != kMinorVersion) in.Fail("its version is unknown");
    }

    /// Passes over library records: a class is known by its name alone.
    RecordType NextRecord() {
        for (;;) {
            const RecordType record{in.Byte()};
            if (record != RecordType::Library) return record;
            in.Int32();
            in.Text();
        }
    }

    Reference ReadObject(RecordType record, int depth) {
        if (depth > kDeepest) in.Fail("objects are nested too deeply");
        const int32_t id = in.Int32();
        // The slot is taken before the body is read, so an object inside cannot claim the same id.
        // The iterator stays valid while nested objects are added to the std::map.
        const auto [entry, isNew] = document.objects.try_emplace(id);
        // Noted before the check below, so that a new object with the id 0 is removed again after
        // damage. A repeated id is not noted, which keeps the earlier object.
        if (isNew) unfinished.push_back(id);
        if (!isNew || id == 0) in.Fail(fmt::format("the object id {} is not free", id));
        entry->second = ReadBody(record, id, depth);
        // Reached only when the body was read whole; a throw leaves the id in the list for
        // ReadStream to clear up.
        unfinished.pop_back();
        return {id};
    }

    Object ReadBody(RecordType record, int32_t id, int depth) {
        using enum RecordType;
        switch (record) {
            case String: return std::string(in.Text());
            // This form carries no layout of its own but the id of an earlier object whose record
            // did.
            case ClassWithId: return ReadInstance(EarlierClass(in.Int32()), depth);
            case SystemClassWithMembers:
            case ClassWithMembers:
            case SystemClassWithMembersAndTypes:
            // The class is filed before its values are read, so an object nested in them can
            // already refer to it.
            case ClassWithMembersAndTypes: return ReadInstance(classes[id] = ReadClass(record), depth);
            case ArraySinglePrimitive: {
                // Read in a statement of its own: the length comes before the type in the stream,
                // and the order in which arguments are evaluated is not fixed.
                const size_t length = in.Count();
                return ReadArray(ReadSlotType(BinaryType::Primitive), length, depth);
            }
            case ArraySingleObject: return ReadArray({BinaryType::Object}, in.Count(), depth);
            case ArraySingleString: return ReadArray({BinaryType::String}, in.Count(), depth);
            case BinaryArray: return ReadBinaryArray(depth);
            default: in.Fail(fmt::format("a record of type {} cannot stand here", static_cast<int>(record)));
        }
    }

    std::shared_ptr<const Class> EarlierClass(int32_t id) {
        const auto found = classes.find(id);
        if (found == classes.end()) in.Fail(fmt::format("the class record {} is missing", id));
        return found->second;
    }

    std::shared_ptr<const Class> ReadClass(RecordType record) {
        using enum RecordType;
        auto type = std::make_shared<Class>();
        type->isSystem = record == SystemClassWithMembers || record == SystemClassWithMembersAndTypes;
        type->name = in.Text();
        const size_t count = in.Count();
        if (count > kMostMembers) in.Fail("a class has too many members");
        for (size_t i = 0; i < count; ++i) type->members.push_back({std::string(in.Text())});
        if (record == ClassWithMembers || record == SystemClassWithMembers) {
            for (Member& member : type->members) member.type = ExpectedType(type->name, member.name);
        } else {
            // The stream lists the kinds of all members first and their details after that, hence
            // two loops. An Int32 member followed by one of kind Class gives the bytes 0 and 4,
            // then 8 for the Int32, then the class name and library id.
            for (Member& member : type->members) member.type.kind = BinaryType{in.Byte()};
            for (Member& member : type->members) member.type = ReadSlotType(member.type.kind);
        }
        if (!type->isSystem) in.Int32();  // Its library.
        return type;
    }

    SlotType ExpectedType(const std::string& className, const std::string& memberName) const {
        if (expected && expected->name == className) {
            const auto found = std::ranges::find(expected->members, memberName, &Member::name);
            if (found != expected->members.end()) return found->type;
        }
        // Without its type a member's length is unknown, so nothing after it could be read.
        in.Fail("a member's type is not given");
    }

    SlotType ReadSlotType(BinaryType kind) {
        using enum BinaryType;
        // PrimitiveArray is the last of the enumeration, so any greater number is unknown.
        if (kind > PrimitiveArray) in.Fail("a member's type is unknown");
        SlotType type{kind};
        // The primitive type is taken as it is; ReadPrimitive refuses an unknown one once a value
        // of it is to be read.
        if (kind == Primitive || kind == PrimitiveArray) type.primitive = PrimitiveType{in.Byte()};
        if (kind == SystemClass || kind == Class) type.className = in.Text();
        if (kind == Class) in.Int32();  // Its library.
        return type;
    }

    Instance ReadInstance(std::shared_ptr<const Class> type, int depth) {
        Instance instance{std::move(type)};
        // Refers into the class, which the instance's shared_ptr keeps alive.
        const std::vector<Member>& members = instance.type->members;
        while (instance.values.size() < members.size()) {
            // The count of values picks the next member, as one call can fill several: with five
            // members, a run of three nulls after the first leads straight to the fifth.
            ReadSlots(members[instance.values.size()].type, instance.values, members.size(), depth);
        }
        return instance;
    }

    Array ReadArray(SlotType elementType, size_t length, int depth) {
        // No room is set aside for the stated length, so a false one costs no memory before the
        // input runs out.
        Array array{std::move(elementType)};
        while (array.values.size() < length) ReadSlots(array.elementType, array.values, length, depth);
        return array;
    }

    /// The general form of an array. No record of ours has more than one dimension or a lower bound.
    Array ReadBinaryArray(int depth) {
        constexpr uint8_t kJagged = 1;
        if (in.Byte() > kJagged || in.Count() != 1) in.Fail("an array has an unsupported shape");
        // The length stands before the byte for the element kind, so it has to be read first.
        const size_t length = in.Count();
        return ReadArray(ReadSlotType(BinaryType{in.Byte()}), length, depth);
    }

    /// Appends the next value, or a whole run of nulls, to `values`, which is to hold `total` in the end.
    void ReadSlots(const SlotType& type, std::vector<Value>& values, size_t total, int depth) {
        // A value of a declared primitive type stands bare, with no record byte before it.
        if (type.kind == BinaryType::Primitive) return values.push_back(ReadPrimitive(type.primitive));
        switch (const RecordType record = NextRecord()) {
            case RecordType::Null: return AppendNulls(1, values, total);
            case RecordType::NullMultiple256: return AppendNulls(in.Byte(), values, total);
            case RecordType::NullMultiple: return AppendNulls(in.Count(), values, total);
            case RecordType::MemberPrimitiveTyped: return values.push_back(ReadPrimitive(PrimitiveType{in.Byte()}));
            // The id is noted for the check at the end of the stream.
            case RecordType::MemberReference: return values.push_back(Reference{referenced.emplace_back(in.Int32())});
            default: return values.push_back(ReadObject(record, depth + 1));
        }
    }

    void AppendNulls(size_t count, std::vector<Value>& values, size_t total) {
        // Both callers come here with fewer values than the total, so the subtraction cannot wrap.
        // The second limit holds for the stream as a whole: one of 1,000 bytes may hold 1,000 +
        // 65,536 nulls in such records.
        if (count > total - values.size() || count > nullsLeft) in.Fail("a run of nulls is too long");
        nullsLeft -= count;
        values.resize(values.size() + count);
    }

    /// Characters and decimals are passed over: no record of ours holds one.
    Primitive ReadPrimitive(PrimitiveType type) {
        if (type == PrimitiveType::Decimal) {
            in.Text();
        } else if (type == PrimitiveType::Char) {
            // In UTF-8 the leading ones of the first byte tell the length: 41 has none and nothing
            // follows, C3 has two and one more byte follows, E2 has three and two follow.
            in.Take(static_cast<size_t>(std::max(std::countl_one(in.Byte()) - 1, 0)));
        } else if (SizeOf(type) == 0) {
            in.Fail("a primitive type is unknown");
        }
        return {type, in.Bits(SizeOf(type))};
    }

    static constexpr size_t kMostMembers = 1024;

    Input in;
    // May be null. It is not copied, so it must last until the reading is done.
    const Class* expected;
    size_t nullsLeft;
    Document document;
    // By the id of the object whose record described the class.
    std::map<int32_t, std::shared_ptr<const Class>> classes;
    // Ids in the order met, with repeats; the root's id joins them at the end.
    std::vector<int32_t> referenced;
    /// The objects being read, outermost first.
    std::vector<int32_t> unfinished;
};

}  // namespace

Document Read(std::string_view bytes, const Class* expected) {
    return Reader(bytes, expected).ReadStream(nullptr);
}

Document ReadUpToDamage(std::string_view bytes, const Class* expected, std::string& damage) {
    return Reader(bytes, expected).ReadStream(&damage);
}

}  // namespace engine::nrbf
