#include "publisher/RecordFile.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/DataFiles.h"

namespace torvane {

RecordFile::RecordFile(std::string_view name) : m_FileName(fmt::format("publisher/{}.json", name)) {
    const std::optional<std::string> text = DataFiles::Read(m_FileName);
    if (!text) return;
    if (std::optional<Value> records = ParseJson(*text); records && records->IsMap()) {
        m_Records = std::move(*records);
        return;
    }
    Log::Error("{0} is damaged, so it is set aside as {0}.broken", m_FileName);
    if (DataFiles::Write(m_FileName + ".broken", *text)) DataFiles::Delete(m_FileName);
}

void RecordFile::Set(std::string_view key, Value value) {
    if (Get(key) == value) return;
    m_Records.Set(key, std::move(value));
    Write();
}

void RecordFile::Remove(std::string_view key) {
    if (m_Records.EditMap().Remove(key)) Write();
}

void RecordFile::Write() const {
    // A failure has been logged, and the next change writes everything again.
    std::ignore = DataFiles::Write(m_FileName, ToJson(m_Records));
}

}  // namespace torvane
