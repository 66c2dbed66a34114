#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Value.h"

namespace torvane {

/// What becomes of an advert.
enum class AdvertMode {
    /// The placeholder plays, and the player may skip it.
    Show,
    // These three answer at once, showing nothing.
    Watch,
    Skip,
    Fail,
    /// No advert is ever ready.
    None,
};
ENUM_NAMES(AdvertMode, Show, Watch, Skip, Fail, None)

/// What publisher.json, in the data folder, says. The file is the player's: nothing here writes it.
struct StandInConfig {
    /// Whatever is missing keeps its default, and so does whatever is wrong, which is logged.
    static StandInConfig Load();

    OrderedMap<std::string> onlineParameters;
    std::string deviceId;  // empty for the device's own
    bool reachable = true;
    AdvertMode adverts = AdvertMode::Show;
    /// By method, as Script takes them.
    Value::Map answers;
};

}  // namespace torvane
