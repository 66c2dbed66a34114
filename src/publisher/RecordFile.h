#pragma once

#include "engine/base/Value.h"

namespace torvane {

/// Values by key, kept as a JSON file in the data folder's publisher/. Every change is written at once.
class RecordFile {
public:
    /// A file that cannot be understood is logged, and set aside with ".broken" added to its name.
    explicit RecordFile(std::string_view name);

    /// Null if there is none.
    const Value& Get(std::string_view key) const { return m_Records[key]; }
    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);

private:
    void Write() const;

    std::string m_FileName;
    Value m_Records = Value::Map{};
};

}  // namespace torvane
