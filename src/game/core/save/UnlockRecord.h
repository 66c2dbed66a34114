// The saved text that says which skins, helicopters or gift packs the player owns: "1000,True;1001,False".
#pragma once

#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"

namespace torvane {

using UnlockRecord = OrderedMap<bool>;

/// Entries whose flag is neither true nor false, in any case, are skipped.
UnlockRecord ParseUnlockRecord(std::string_view text);
std::string UnlockRecordToText(const UnlockRecord& record);

/// The record of a table's rows as they stand.
template <class Rows>
std::string UnlockRecordOfRows(const Rows& rows) {
    UnlockRecord record;
    for (const auto& row : rows) record[row.id] = row.autoUnlock;
    return UnlockRecordToText(record);
}

}  // namespace torvane
