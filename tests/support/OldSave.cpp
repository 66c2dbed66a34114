/*
 * Builds a save in .NET's binary serialization format as one string. Small helpers return records
 * or parts of them, and OldSave joins them in stream order. Objects point to each other by id,
 * often ahead of the record that carries it, but a class must be described in full before
 * SameClassAs can reuse its layout.
 */
#include "support/OldSave.h"

#include <vector>

namespace torvane {
namespace {

std::string Byte(int value) {
    return {static_cast<char>(value)};
}

std::string Int(int value) {
    // Lowest byte first: 750 becomes EE 02 00 00. Byte drops the higher bits, so no mask is
    // needed.
    return Byte(value) + Byte(value >> 8) + Byte(value >> 16) + Byte(value >> 24);
}

std::string Text(const std::string& text) {
    const int size = static_cast<int>(text.size());
    // Seven bits of length a byte, with the top bit set when another follows: 300 gives AC 02. Two
    // bytes reach 16383.
    return (size < 128 ? Byte(size) : Byte(size | 128) + Byte(size >> 7)) + text;
}

std::string String(int id, const std::string& text) {
    return Byte(6) + Int(id) + Text(text);
}

std::string Reference(int id) {
    return Byte(9) + Int(id);
}

std::string SameClassAs(int describedId, int id) {
    return Byte(1) + Int(id) + Int(describedId);
}

std::string Generic(const std::string& name) {
    return "System.Collections.Generic." + name +
           "[[System.String, mscorlib, Version=2.0.0.0, Culture=neutral],[System.Object, mscorlib, Version=2.0.0.0]]";
}

struct Member {
    std::string name;
    int type;
    std::string details;
};

Member IntMember(std::string name) {
    return {name, 0, Byte(8)};
}

Member ClassMember(std::string name) {
    return {name, 3, Text(Generic("Dictionary`2"))};
}

// The format wants all names, then all types, then all details. The members' values are not
// included: the caller appends them in the same order.
std::string Class(int id, const std::string& name, const std::vector<Member>& members) {
    std::string names, types, details;
    for (const Member& member : members) {
        names += Text(member.name);
        types += Byte(member.type);
        details += member.details;
    }
    const bool isSystem = name.starts_with("System.");
    return Byte(isSystem ? 4 : 5) + Int(id) + Text(name) + Int(static_cast<int>(members.size())) + names + types +
           details + (isSystem ? "" : Int(2));
}

/// A dictionary of the class that object 10 describes, followed by its array.
std::string DictionaryBody(int id, int pairCount) {
    // The array takes id + 1, so that id must stay free. Exactly pairCount pairs must follow.
    return Int(1) + Reference(3) + Int(7) + Reference(id + 1) + Byte(7) + Int(id + 1) + Byte(0) + Int(1) +
           Int(pairCount) + Byte(3) + Text(Generic("KeyValuePair`2"));
}

std::string Key(int id, const std::string& key) {
    return SameClassAs(-12, -id) + String(id, key);
}

}  // namespace

std::string OldSave(const std::string& statusClass, int levelId, int listCapacity) {
    std::string bytes = Byte(0) + Int(1) + Int(-1) + Int(1) + Int(0);
    bytes += Byte(12) + Int(2) + Text("Game, Version=0.0.0.0");
    bytes += Class(
        1, "GameDataSaveable",
        {ClassMember("m_CoreVariablesDict"), ClassMember("m_LevelDataDicts"), ClassMember("m_ZoneDataDicts"),
         ClassMember("m_CollectionDataDicts"), ClassMember("m_MissionDataDict"), ClassMember("m_DialogDataDict")});
    // The values of the six members above, in order; two share dictionary 40 and the fifth is
    // null.
    bytes += Reference(10) + Reference(20) + Reference(40) + Reference(40) + Byte(10) + Reference(50);
    bytes += Class(3, Generic("GenericEqualityComparer`1"), {});

    bytes +=
        Class(10, Generic("Dictionary`2"),
              {IntMember("Version"), ClassMember("Comparer"), IntMember("HashSize"), ClassMember("KeyValuePairs")});
    bytes += DictionaryBody(10, 4) + Class(-12, Generic("KeyValuePair`2"), {{"key", 1}, {"value", 2}});
    // A value declared as an object carries its own type before its bytes, unlike an IntMember,
    // whose value is a bare Int.
    bytes += String(12, "m_NumCredits") + Byte(8) + Byte(8) + Int(750);
    bytes += Key(13, "m_FirstShowHelicopter") + Byte(8) + Byte(1) + Byte(0);
    bytes += Key(14, "m_LastCompletedLevelId") + String(15, "100101");
    bytes += Key(16, "m_EventData") + Byte(10);

    // The level's key is the very text that the core values hold.
    bytes += SameClassAs(10, 20) + DictionaryBody(20, 1) + SameClassAs(-12, -22) + Reference(15) + Reference(levelId);
    bytes += SameClassAs(10, 30) + DictionaryBody(30, 1) + Key(32, "m_Status");
    bytes += Class(33, statusClass, {IntMember("value__")}) + Int(3);

    // Described anew, since this empty dictionary has no KeyValuePairs member and cannot share
    // object 10's layout.
    bytes += Class(40, Generic("Dictionary`2"), {IntMember("Version"), ClassMember("Comparer"), IntMember("HashSize")});
    bytes += Int(0) + Reference(3) + Int(0);

    bytes += SameClassAs(10, 50) + DictionaryBody(50, 1) + Key(52, "m_UserDialogs") + Reference(53);
    bytes += Class(53, Generic("List`1"), {{"_items", 7, Byte(8)}, IntMember("_size"), IntMember("_version")});
    bytes += Reference(54) + Int(2) + Int(2);
    // Four ints are written whatever listCapacity says; the list's size of 2 counts just 4 and 7.
    bytes += Byte(15) + Int(54) + Int(listCapacity) + Byte(8) + Int(4) + Int(7) + Int(0) + Int(0);
    return bytes + Byte(11);
}

}  // namespace torvane
