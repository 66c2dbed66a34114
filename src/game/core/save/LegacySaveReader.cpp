/*
 * Turns a save in .NET's binary serialisation format into a GameDataSaveable, in two passes over
 * one reader. ReadStream first walks the bytes strictly in order and stores objects, texts and
 * arrays in m_Instances by id, leaving the links between them as unresolved references.
 * RecordToValue then starts at the root, follows those references and unfolds them into plain
 * values. The second pass can only begin once the first has reached the end record, since a
 * reference may point forward. Both passes draw on the same budget in m_Spent, and a failed check
 * throws std::runtime_error, which Read turns into an empty result.
 */
#include "game/core/save/LegacySaveReader.h"

#include <stdexcept>

namespace torvane {

// Bytes from the stream are cast straight to this type, so a value may match no enumerator;
// ReadRecord's default case refuses those.
enum class LegacySaveReader::Record : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    PrimitiveTyped = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

namespace {

// The values are implied by position, Primitive being 0 and PrimitiveArray 7, and are compared
// with bytes of the stream, so the order must not change.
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

constexpr uint8_t kBoolean = 1;
constexpr uint8_t kInt32 = 8;
constexpr int kFormatVersion = 1;

/// A real save nests four deep. The limit is what ends a loop of references.
constexpr int kMaxDepth = 16;
/// Values and bytes of text that one file may unfold into; a real save needs some tens of thousands.
constexpr size_t kMaxCost = 1'000'000;
/// Looking a key up takes time in proportion to its map.
constexpr size_t kMaxKeys = 10'000;

// The condition must be evaluated in every build, because callers put reads and insertions in it.
// The message completes the warning that Read logs.
void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

}  // namespace

// Catches std::runtime_error alone, so other exceptions, such as std::bad_alloc, reach the caller.
std::optional<GameDataSaveable> LegacySaveReader::Read(std::string_view bytes) {
    try {
        LegacySaveReader reader(bytes);
        const Slot root{.reference = reader.ReadStream()};
        auto record = GameDataSaveable::FromValue(reader.RecordToValue(reader.Resolve(root, Shape::Saveable)));
        Require(record.has_value(), "a dictionary has the wrong shape");
        return record;
    } catch (const std::runtime_error& error) {
        Log::Warning("The file is no save of an older build: {}", error.what());
        return std::nullopt;
    }
}

// Checking first matters twice: nothing is consumed on failure, and substr never gets to throw
// std::out_of_range, which is no runtime_error and would escape Read.
std::string_view LegacySaveReader::Take(size_t count) {
    Require(count <= m_Rest.size(), "it ends too soon");
    return std::exchange(m_Rest, m_Rest.substr(count)).substr(0, count);
}

uint8_t LegacySaveReader::ReadByte() {
    return static_cast<uint8_t>(Take(1).front());
}

// The lowest byte comes first: 2C 01 00 00 gives 44 + 256 = 300, and four bytes of FF give -1.
int LegacySaveReader::ReadInt() {
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= uint32_t{ReadByte()} << shift;
    return static_cast<int>(bits);
}

// The sign is checked before Spend, whose size_t parameter would turn -1 into the largest value
// there is. Paying here means a huge count fails before its items are read or allocated.
int LegacySaveReader::ReadCount() {
    const int count = ReadInt();
    Require(count >= 0, "a count is negative");
    Spend(count);
    return count;
}

/// Its length comes first, seven bits to a byte, with the top bit set while more follow.
std::string LegacySaveReader::ReadText() {
    size_t length = 0;
    // The bytes AC 02 give 44 + (2 << 7) = 300. Shifts run 0, 7, 14, 21, 28, so a sixth byte is
    // refused. The length counts bytes, not characters.
    for (int shift = 0;; shift += 7) {
        Require(shift < 32, "the length of a text never ends");
        const uint8_t byte = ReadByte();
        length |= size_t{byte & 0x7Fu} << shift;
        if (byte < 0x80) break;
    }
    return EncodeUtf8(DecodeUtf8(Take(length)));
}

// Values carry no length of their own, so a type whose width is not known here cannot be skipped
// and has to end the read.
Value LegacySaveReader::ReadPrimitive(uint8_t type) {
    if (type == kBoolean) return ReadByte() != 0;
    Require(type == kInt32, "it holds a kind of number that no save has");
    return ReadInt();
}

/// Gives the id of the root object.
int LegacySaveReader::ReadStream() {
    Require(Record{ReadByte()} == Record::Header, "it has no header");
    const int rootId = ReadInt();
    ReadInt();  // the id of the headers of a remote call
    const int major = ReadInt();
    const int minor = ReadInt();
    Require(major == kFormatVersion && minor == 0, "its format is of another version");

    // The returned slots can be dropped because Keep has already filed the objects by id. A stream
    // without an end record fails in Take.
    for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadRecord(record, 0);
    return rootId;
}

/// Passes over the names of libraries, which may come before any record.
LegacySaveReader::Record LegacySaveReader::NextRecord() {
    for (;;) {
        const Record record{ReadByte()};
        if (record != Record::Library) return record;
        ReadInt();
        ReadText();
    }
}

// Expects the record's type byte to be consumed already, by NextRecord. Null gives an empty slot,
// a primitive gives its value, and whatever has an id is stored and gives a reference to it. Runs
// of nulls make sense only among array items, so ReadItems handles them and here they are refused.
LegacySaveReader::Slot LegacySaveReader::ReadRecord(Record record, int depth) {
    Require(depth < kMaxDepth, "it nests too deep");
    switch (record) {
        case Record::Null: return {};
        case Record::Reference: return {.reference = ReadInt()};
        case Record::PrimitiveTyped: return {ReadPrimitive(ReadByte())};
        case Record::SystemClassWithMembersAndTypes: return ReadClass(false, depth);
        case Record::ClassWithMembersAndTypes: return ReadClass(true, depth);
        case Record::BinaryArray: return ReadBinaryArray(depth);
        case Record::String: {
            const int id = ReadInt();
            return Keep(id, {.shape = Shape::Text, .slots = {{ReadText()}}});
        }
        case Record::ClassWithId: {
            const int id = ReadInt();
            // This second id names the earlier object whose record described the class, not the
            // class itself.
            const auto layout = m_Layouts.find(ReadInt());
            Require(layout != m_Layouts.end(), "an object is of a class that was never described");
            return ReadInstance(id, layout->second, depth);
        }
        case Record::PrimitiveArray:
        case Record::ObjectArray:
        case Record::StringArray: {
            // Id and count are read into locals because the order in which function arguments are
            // evaluated is unspecified; only one read may remain inside the call.
            const int id = ReadInt();
            const int count = ReadCount();
            return ReadItems(id, count, record == Record::PrimitiveArray ? std::optional(ReadByte()) : std::nullopt,
                             depth);
        }
        default: throw std::runtime_error("it holds a kind of record that no save has");
    }
}

/// Gives the primitive type where values of this type are written bare.
std::optional<uint8_t> LegacySaveReader::ReadTypeDetails(uint8_t binaryType) {
    // Details must be consumed even where they are dropped, or the next read would start in the
    // wrong place. The dropped ones are not needed, as the nested record states its own class or
    // element type.
    switch (BinaryType{binaryType}) {
        case BinaryType::Primitive: return ReadByte();
        case BinaryType::PrimitiveArray: ReadByte(); break;
        case BinaryType::SystemClass: ReadText(); break;
        case BinaryType::Class:
            ReadText();
            ReadInt();  // its library
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: break;
        default: throw std::runtime_error("a member is of an unknown type");
    }
    return std::nullopt;
}

LegacySaveReader::Slot LegacySaveReader::ReadClass(bool hasLibrary, int depth) {
    const int id = ReadInt();
    Layout layout{ShapeOf(ReadText())};
    for (int left = ReadCount(); left > 0; --left) layout.members.push_back({ReadText()});
    // The type bytes of all members stand together, followed by the details in the same order. Two
    // primitive members are thus two type bytes and then two primitive codes.
    const std::string_view types = Take(layout.members.size());
    for (size_t i = 0; i < types.size(); ++i) layout.members[i].primitive = ReadTypeDetails(types[i]);
    if (hasLibrary) ReadInt();

    // The layout is stored before the members are read, since a nested object may already refer to
    // it by this id.
    const auto [kept, isNew] = m_Layouts.emplace(id, std::move(layout));
    Require(isNew, "two objects share an id");
    return ReadInstance(id, kept->second, depth);
}

LegacySaveReader::Slot LegacySaveReader::ReadInstance(int id, const Layout& layout, int depth) {
    // Slot i belongs to member i, which FindMember relies on. The instance keeps a pointer to the
    // layout, so entries of m_Layouts must neither move nor be replaced.
    Instance instance{layout.shape, &layout};
    for (const Member& member : layout.members)
        instance.slots.push_back(member.primitive ? Slot{ReadPrimitive(*member.primitive)}
                                                  : ReadRecord(NextRecord(), depth + 1));
    return Keep(id, std::move(instance));
}

LegacySaveReader::Slot LegacySaveReader::ReadBinaryArray(int depth) {
    const int id = ReadInt();
    const bool isPlain = ReadByte() == 0;
    Require(isPlain && ReadInt() == 1, "an array has offsets or more than one dimension");
    const int count = ReadCount();
    return ReadItems(id, count, ReadTypeDetails(ReadByte()), depth);
}

// Both callers get the count from ReadCount, so it is already paid for.
LegacySaveReader::Slot LegacySaveReader::ReadItems(int id, int count, std::optional<uint8_t> primitive, int depth) {
    Instance array;
    std::vector<Slot>& items = array.slots;
    while (std::ssize(items) < count) {
        if (primitive) {
            items.push_back({ReadPrimitive(*primitive)});
        } else if (const Record record = NextRecord(); record == Record::FewNulls || record == Record::ManyNulls) {
            const int nulls = record == Record::FewNulls ? ReadByte() : ReadInt();
            // With 2 of 5 items read, a run of 3 nulls fills the array and a run of 4 is refused.
            Require(nulls >= 0 && nulls <= count - std::ssize(items), "an array overflows");
            items.resize(items.size() + nulls);
        } else {
            items.push_back(ReadRecord(record, depth + 1));
        }
    }
    return Keep(id, std::move(array));
}

LegacySaveReader::Slot LegacySaveReader::Keep(int id, Instance instance) {
    Require(m_Instances.emplace(id, std::move(instance)).second, "two objects share an id");
    return {.reference = id};
}

// Runs before a class's members are read, so an object of an unlisted class ends the read at its
// name. Namespaces are not stripped and must match.
LegacySaveReader::Shape LegacySaveReader::ShapeOf(std::string_view className) {
    static constexpr std::pair<std::string_view, Shape> kAllowed[] = {
        {"GameDataSaveable", Shape::Saveable},
        {"LevelStatus", Shape::Enum},
        {"ZoneStatus", Shape::Enum},
        {"CollectionStatus", Shape::Enum},
        {"System.Collections.Generic.Dictionary`2", Shape::Dictionary},
        {"System.Collections.Generic.KeyValuePair`2", Shape::Pair},
        {"System.Collections.Generic.List`1", Shape::List},
        {"System.Collections.Generic.GenericEqualityComparer`1", Shape::Comparer},
        {"System.Collections.Generic.InternalStringComparer", Shape::Comparer},
    };
    // Type arguments follow in brackets, and the class that a type is nested in comes before a '+'.
    std::string_view name = className.substr(0, className.find('['));
    // Without a '+', rfind gives npos, and npos + 1 wraps to 0, so nothing is removed. The
    // brackets are cut first, as type arguments may contain a '+' too.
    name.remove_prefix(name.rfind('+') + 1);
    for (const auto& [allowed, shape] : kAllowed) {
        if (name == allowed) return shape;
    }
    throw std::runtime_error("it holds an object of a class that no save has");
}

// A null or plain value has no reference and fails like a dangling one. Results stay valid
// throughout the second pass, which adds no instances.
const LegacySaveReader::Instance& LegacySaveReader::Resolve(const Slot& slot, std::optional<Shape> expected) const {
    const auto found = slot.reference ? m_Instances.find(*slot.reference) : m_Instances.end();
    Require(found != m_Instances.end(), "a reference leads nowhere");
    Require(!expected || found->second.shape == expected, "an object is of the wrong class");
    return found->second;
}

// Only instances made by ReadInstance are given a layout, so callers must have established the
// shape first; texts and arrays do not qualify.
const LegacySaveReader::Slot* LegacySaveReader::FindMember(const Instance& instance, std::string_view name) {
    const std::vector<Member>& members = instance.layout->members;
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &instance.slots[found - members.begin()];
}

const LegacySaveReader::Slot& LegacySaveReader::MemberOf(const Instance& instance, std::string_view name) {
    const Slot* slot = FindMember(instance, name);
    Require(slot != nullptr, "an object lacks a member");
    return *slot;
}

/// The old form stores the record's fields, which are named like today's members with an 'm' in front.
Value LegacySaveReader::RecordToValue(const Instance& record) {
    // An empty record supplies the keys to look for. A field the old save lacks keeps its value
    // from there, and FromValue judges the result.
    Value value = GameDataSaveable().ToValue();
    for (auto& [name, dict] : value.EditMap()) {
        if (const Slot* field = FindMember(record, 'm' + name)) dict = ToValue(*field, 0);
    }
    return value;
}

Value LegacySaveReader::ToValue(const Slot& slot, int depth) {
    Require(depth < kMaxDepth, "it nests too deep");
    // Shared objects are copied out once per reference, so the cost is counted here again and not
    // just on reading. Three nested lists of 100 references each would unfold into 1,000,000
    // values while staying well within the depth limit.
    Spend(1 + slot.value.AsText().size());
    if (!slot.reference) return slot.value;

    const Instance& instance = Resolve(slot);
    Spend(instance.slots.size());
    switch (instance.shape) {
        // The slot inside holds the text itself and no reference, so this recursion ends at once
        // and needs no deeper level.
        case Shape::Text: return ToValue(instance.slots.front(), depth);
        case Shape::Enum: return ToValue(MemberOf(instance, "value__"), depth + 1);
        case Shape::Dictionary: return DictionaryToValue(instance, depth);
        case Shape::List: return ListToValue(instance, depth);
        // Pairs and arrays are reached only through their dictionary or list. Comparers may occur
        // in the stream but are never looked up, so one standing as a value is an error.
        default: throw std::runtime_error("an object is of the wrong class");
    }
}

Value LegacySaveReader::DictionaryToValue(const Instance& dictionary, int depth) {
    Value map = Value::Map{};
    // An empty dictionary is written without its array.
    const Slot* pairs = FindMember(dictionary, "KeyValuePairs");
    if (!pairs) return map;

    const std::vector<Slot>& entries = Resolve(*pairs, Shape::Array).slots;
    Require(entries.size() <= kMaxKeys, "it is too large");
    for (const Slot& entry : entries) {
        const Instance& pair = Resolve(entry, Shape::Pair);
        Spend(pair.slots.size());
        const Value key = ToValue(MemberOf(pair, "key"), depth + 1);
        Require(key.IsText(), "a key is no text");
        map.Set(key.AsText(), ToValue(MemberOf(pair, "value"), depth + 1));
    }
    return map;
}

Value LegacySaveReader::ListToValue(const Instance& list, int depth) {
    // The array is as long as the list's capacity.
    const std::vector<Slot>& items = Resolve(MemberOf(list, "_items"), Shape::Array).slots;
    // The fallback of -1 makes a size that is no number fail the next check.
    const int size = MemberOf(list, "_size").value.AsInt(-1);
    Require(size >= 0 && size <= std::ssize(items), "a list is longer than its array");

    Value::List values;
    // With a capacity of 4 and a size of 3, the fourth slot is spare and must not become an
    // element.
    for (const Slot& item : std::span(items).first(size)) values.push_back(ToValue(item, depth + 1));
    return values;
}

// The sum only grows and is never handed back; reaching the limit exactly still passes.
void LegacySaveReader::Spend(size_t cost) {
    Require((m_Spent += cost) <= kMaxCost, "it is too large");
}

}  // namespace torvane
