#pragma once

#include <string>

namespace torvane {

class LevelData;

/// What the end of an attempt tells the analytics and the achievements.
namespace LevelEndReports {

void EndlessEnded(const LevelData& level);
void Failed(LevelData& level);
/// After the completion has been counted in the record.
void Completed(LevelData& level, int earlierPickups, int newPickups);
void Achievements();

/// "21~30", for a time-limit level.
std::string TimeLimitBand(int seconds);
/// "within40"
std::string PlayTimeBand(float seconds);

}  // namespace LevelEndReports

}  // namespace torvane
