#pragma once

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace torvane {

/// An empty world in a headless engine, with a 540 x 960 screen and a data folder of its own.
class EngineTest : public SceneTest {
public:
    /// A press and a release, and the two frames that see them.
    static void Tap(Vec2 position, PointerButton button = PointerButton::Left) {
        Input::QueueTap(position, button);
        RunFrames(2);
    }

protected:
    TempFolder m_DataFolder;
    Engine m_Engine{{.dataFolder = m_DataFolder.Path()}};
};

}  // namespace torvane
