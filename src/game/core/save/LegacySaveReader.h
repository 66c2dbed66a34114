#pragma once

#include <map>

#include "game/core/save/GameDataSaveable.h"

namespace torvane {

/// Reads the save files of older builds, which are in the object-serialisation format MS-NRBF.
///
/// Such a file names the classes of the objects in it. Nothing is ever built from those names: the file is refused
/// unless each is one that the stored record is made of, and no count or reference in it is trusted.
class LegacySaveReader {
public:
    /// Nothing, and a warning that says why, if the bytes are anything but a stored record.
    static std::optional<GameDataSaveable> Read(std::string_view bytes);

private:
    enum class Record : uint8_t;
    enum class Shape { Saveable, Dictionary, Pair, List, Enum, Comparer, Array, Text };

    /// A plain value, or the id of another object in the file.
    struct Slot {
        Value value;
        std::optional<int> reference;
    };

    struct Member {
        std::string name;
        /// Set where the value is written bare, without a record of its own.
        std::optional<uint8_t> primitive;
    };

    struct Layout {
        Shape shape;
        std::vector<Member> members;
    };

    struct Instance {
        Shape shape = Shape::Array;
        const Layout* layout = nullptr;
        std::vector<Slot> slots;
    };

    explicit LegacySaveReader(std::string_view bytes) : m_Rest(bytes) {}

    // Bytes
    std::string_view Take(size_t count);
    uint8_t ReadByte();
    int ReadInt();
    int ReadCount();
    std::string ReadText();
    Value ReadPrimitive(uint8_t type);

    // Records
    int ReadStream();
    Record NextRecord();
    Slot ReadRecord(Record record, int depth);
    std::optional<uint8_t> ReadTypeDetails(uint8_t binaryType);
    Slot ReadClass(bool hasLibrary, int depth);
    Slot ReadInstance(int id, const Layout& layout, int depth);
    Slot ReadBinaryArray(int depth);
    Slot ReadItems(int id, int count, std::optional<uint8_t> primitive, int depth);
    Slot Keep(int id, Instance instance);
    static Shape ShapeOf(std::string_view className);

    // From objects to plain values
    const Instance& Resolve(const Slot& slot, std::optional<Shape> expected = {}) const;
    static const Slot* FindMember(const Instance& instance, std::string_view name);
    static const Slot& MemberOf(const Instance& instance, std::string_view name);
    Value RecordToValue(const Instance& record);
    Value ToValue(const Slot& slot, int depth);
    Value DictionaryToValue(const Instance& dictionary, int depth);
    Value ListToValue(const Instance& list, int depth);
    void Spend(size_t cost);

    std::string_view m_Rest;
    std::map<int, Layout> m_Layouts;
    std::map<int, Instance> m_Instances;
    size_t m_Spent = 0;
};

}  // namespace torvane
