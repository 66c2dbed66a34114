#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace torvane {

/// An empty world with the baked content at hand. A fault in the log fails the test, unless the test takes it.
class SceneTest : public testing::Test {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    SceneTest();
    ~SceneTest() override;

    /// Adds a node written as content is, and wakes it. It may use a baked template, though not with parameters.
    static Ref<Node> Spawn(const std::string& yaml, Ref<Node> parent = {});

    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / kFrameTime)); }

    /// The lines of this level since they were last taken.
    std::vector<std::string> TakeLog(LogLevel level);

protected:
    /// Takes the world down while a derived fixture's systems still exist.
    void TearDown() override;

private:
    std::vector<LogLine> m_Log;
    LogListener m_LogListener;
};

/// The folder that holds the test programs, the baked data and the other tools.
std::filesystem::path BuildFolder();

}  // namespace torvane
