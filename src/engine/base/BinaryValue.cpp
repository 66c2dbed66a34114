/*
 * Stores a tree of values as bytes and reads it back. After the signature, each value is its
 * origin, a tag byte and its contents, with children nested in place. Writer and Reader build the
 * same table of file names in the same order, so any change to one must be matched in the other.
 */
#include "engine/base/BinaryValue.h"

#include <bit>
#include <stdexcept>

namespace torvane {
namespace {

constexpr std::string_view kSignature = "TVB1";
// Bounds the recursion of Read, so that damaged bytes cannot use up the stack. The outermost value
// has depth 0.
constexpr int kDeepestNesting = 256;

// The numbers of these tags are stored in the data, so reordering them would change the meaning of
// data already baked.
enum class Tag : uint8_t { Null, False, True, Int, Double, Text, List, Map };

class Writer {
public:
    void Write(const Value& value) {
        WriteOrigin(value.GetOrigin());
        if (value.IsBool()) {
            WriteTag(value.AsBool() ? Tag::True : Tag::False);
        } else if (value.IsInt()) {
            WriteTag(Tag::Int);
            // The bits are kept as they are, so a small negative number is long: -1 has all 64
            // bits set and takes ten bytes.
            WriteNumber(std::bit_cast<uint64_t>(value.AsInt64()));
        } else if (value.IsNumber()) {
            WriteTag(Tag::Double);
            WriteNumber(std::bit_cast<uint64_t>(value.AsDouble()));
        } else if (value.IsText()) {
            WriteTag(Tag::Text);
            WriteText(value.AsText());
        } else if (value.IsList()) {
            WriteTag(Tag::List);
            WriteNumber(value.AsList().size());
            for (const Value& item : value.AsList()) Write(item);
        } else if (value.IsMap()) {
            WriteTag(Tag::Map);
            WriteNumber(value.AsMap().size());
            for (const auto& [key, item] : value.AsMap()) {
                WriteText(key);
                Write(item);
            }
        } else {
            WriteTag(Tag::Null);
        }
    }

    std::string TakeBytes() { return std::move(m_Bytes); }

private:
    void WriteTag(Tag tag) { m_Bytes += static_cast<char>(tag); }

    /// Seven bits to a byte, low bits first; the top bit says that more follow.
    void WriteNumber(uint64_t number) {
        // 300 becomes 0xAC 0x02: its low seven bits, 0x2C, with the top bit set, then the
        // remaining 2. The cast drops the bits above the byte.
        for (; number >= 0x80; number >>= 7) m_Bytes += static_cast<char>(number | 0x80);
        m_Bytes += static_cast<char>(number);
    }

    void WriteText(std::string_view text) {
        WriteNumber(text.size());
        m_Bytes += text;
    }

    /// A file is numbered, and its name follows the first use of its number.
    void WriteOrigin(Origin origin) {
        // Files are compared by pointer, not by name. Entry 0 is the null file, so a value without
        // a file writes 0 and no name; the first real file gets 1.
        const size_t index = std::ranges::find(m_Files, origin.file) - m_Files.begin();
        WriteNumber(index);
        if (index == m_Files.size()) {
            m_Files.push_back(origin.file);
            WriteText(*origin.file);
        }
        WriteNumber(origin.line);
    }

    std::string m_Bytes{kSignature};
    std::vector<const std::string*> m_Files{nullptr};
};

/// Throws std::out_of_range on anything that the writer would not have written.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_Rest(bytes) {}

    Value Read(int depth = 0) {
        if (depth > kDeepestNesting) throw std::out_of_range("nesting");
        const Origin origin = ReadOrigin();
        Value value = ReadContents(depth);
        value.SetOrigin(origin);
        return value;
    }

private:
    Value ReadContents(int depth) {
        switch (static_cast<Tag>(Take(1)[0])) {
            case Tag::Null: return {};
            case Tag::False: return false;
            case Tag::True: return true;
            case Tag::Int: return std::bit_cast<int64_t>(ReadNumber());
            case Tag::Double: return std::bit_cast<double>(ReadNumber());
            case Tag::Text: return ReadText();
            case Tag::List: {
                Value::List list;
                // Nothing is reserved for the count, so a damaged, huge one fails as soon as the
                // bytes run out.
                for (uint64_t left = ReadNumber(); left > 0; --left) list.push_back(Read(depth + 1));
                return list;
            }
            case Tag::Map: {
                Value::Map map;
                for (uint64_t left = ReadNumber(); left > 0; --left) {
                    // The key is read in a statement of its own because the order in which a
                    // call's arguments are evaluated is not fixed.
                    std::string key(ReadText());
                    map.Append(std::move(key), Read(depth + 1));
                }
                return map;
            }
        }
        throw std::out_of_range("tag");
    }

    std::string_view Take(uint64_t count) {
        const std::string_view taken = m_Rest.substr(0, count);
        // This is the check for bytes that are cut short: substr throws std::out_of_range if count
        // is more than what is left, whereas the one above merely clips.
        m_Rest = m_Rest.substr(count);
        return taken;
    }

    uint64_t ReadNumber() {
        uint64_t number = 0;
        // Ten bytes at most, with shifts from 0 to 63. A tenth byte that still announces another
        // ends in the throw.
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = static_cast<uint8_t>(Take(1)[0]);
            number |= uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) return number;
        }
        throw std::out_of_range("number");
    }

    std::string_view ReadText() { return Take(ReadNumber()); }

    Origin ReadOrigin() {
        const uint64_t index = ReadNumber();
        // An index equal to the table's size announces a new name, as in WriteOrigin; a larger one
        // makes at() throw.
        if (index == m_Files.size()) m_Files.push_back(Origin::At(ReadText(), 0).file);
        return {m_Files.at(index), static_cast<int>(ReadNumber())};
    }

    std::string_view m_Rest;
    std::vector<const std::string*> m_Files{nullptr};
};

}  // namespace

std::string ToBinary(const Value& value) {
    Writer writer;
    writer.Write(value);
    return writer.TakeBytes();
}

std::optional<Value> ParseBinary(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    try {
        return Reader(bytes.substr(kSignature.size())).Read();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace torvane
