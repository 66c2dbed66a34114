#pragma once

#include <string>

namespace torvane {

/// A save in the old form, spelt out record by record: 750 coins, and the first level completed. The parameters are
/// the places where a test may spoil it.
std::string OldSave(const std::string& statusClass = "LevelData+LevelStatus", int levelId = 30, int listCapacity = 4);

}  // namespace torvane
