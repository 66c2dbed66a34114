// The SDK's screen recorder, of which only the start is the game's to ask for.
#pragma once

#include "game/services/sdk/PelqoGxAccount.h"

namespace torvane::PelqoGxRecordVideo {

inline bool IsCaptureSupported() {
    return PelqoGxAccountForAndroid::IsCaptureSupported();
}
inline void BeginRecordVideo() {
    PelqoGxAccountForAndroid::ShowRecordVideo();
}
inline void StopRecordVideo() {}
inline void ShowRecordVideo() {}

}  // namespace torvane::PelqoGxRecordVideo
