#pragma once

namespace torvane {

/// Which flow goes on once the reward chest screen is done.
enum class NextPanelType { Daily = 1, Other = 3, LimitLevel = 4 };

}  // namespace torvane
