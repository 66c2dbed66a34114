/*
 * Converts ownership flags between the saved text and an ordered map from id to flag.
 */
#include "game/core/save/UnlockRecord.h"

#include "engine/base/Strings.h"

namespace torvane {

UnlockRecord ParseUnlockRecord(std::string_view text) {
    UnlockRecord record;
    for (const std::string& entry : Split(text, ';')) {
        const std::vector<std::string> parts = Split(entry, ',');
        // An entry without a comma is skipped too, and a repeated id keeps its last readable flag.
        if (const auto owned = parts.size() > 1 ? ParseBool(parts[1]) : std::nullopt) record[parts[0]] = *owned;
    }
    return record;
}

std::string UnlockRecordToText(const UnlockRecord& record) {
    std::vector<std::string> entries;
    for (const auto& [id, owned] : record) entries.push_back(id + ',' + BoolToText(owned));
    return Join(entries, ";");
}

}  // namespace torvane
