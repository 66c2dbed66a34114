#pragma once

#include "game/world/base/ITriggerable.h"
#include "game/world/base/SceneObject.h"

namespace torvane {

/// The flag at the top of a level.
// TODO: only the interface so far.
class LevelEnd final : public SceneObject, public ITriggerable {
public:
    static inline Event<Vec3 /*target*/> OnConnectedToEndMarker;
    static inline Event<Vec3 /*flagPosition*/> OnReachingEndMarker;
    static inline Event<> OnReachedEndOfLevelScreen;

    void PerformTriggeredAction() override {}

    /// Where the climber is pulled to.
    Vec3 m_AutoSuckLocationPos{0};
};

}  // namespace torvane
