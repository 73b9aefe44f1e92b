#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// MS-NRBF, the published binary format of the save files. A stream is read into a Document, which is plain
/// data: nothing that a file names is built until the Decoder has matched it with a class of ours.
namespace engine::nrbf {

// The numbers of both enumerations are the format's.
enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class BinaryType : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

/// The declared type of a member or of an array's elements.
struct SlotType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // For Primitive and PrimitiveArray.
    std::string className;                           // For SystemClass and Class.
};

struct Member {
    std::string name;
    SlotType type;
};

struct Class {
    std::string name;
    std::vector<Member> members;
    bool isSystem = false;  // One of the format's own classes, which belong to no library.
};

struct Primitive {
    PrimitiveType type;
    uint64_t bits;
};

struct Reference {
    int32_t id;
};

using Null = std::monostate;
using Value = std::variant<Null, Primitive, Reference>;

struct Instance {
    std::shared_ptr<const Class> type;
    std::vector<Value> values;  // One for each member.
};

struct Array {
    SlotType elementType;
    std::vector<Value> values;
};

using Object = std::variant<std::string, Instance, Array>;

/// The object graph of one stream. Every reference in it names one of its objects.
struct Document {
    int32_t rootId = 0;  // 0 when the root is null.
    std::map<int32_t, Object> objects;
};

/// How deep objects may lie inside one another; it bounds every recursion over a document.
inline constexpr int kDeepest = 128;

/// Reads up to the message-end record, in time and memory proportional to the input. A writer may leave the
/// member types out of a class record; only `expected` can be read in that form. Throws StorageError.
Document Read(std::string_view bytes, const Class* expected = nullptr);

/// The same, except that damage past the header ends the reading in place of failing it: the objects read whole
/// before it are kept, and `damage` tells what it is, or stays empty. A reference may then name a missing object,
/// as it may in a whole stream that lacks one, which is damage too.
Document ReadUpToDamage(std::string_view bytes, const Class* expected, std::string& damage);

/// Object ids must be positive.
std::string Write(const Document& document);

}  // namespace engine::nrbf
