// The events that the advert manager reports.
#pragma once

#include "game/services/ads/AdType.h"

namespace torvane::AdAnalytics {

void ReportAttempt(AdType type);
/// The game has gone to the background.
void ReportSoftClose();

}  // namespace torvane::AdAnalytics
