/*
 * Sets up a repeatable world for each test, builds nodes in it from YAML and steps it by hand. The
 * constructor fixes the random seed and adds the data folders; TearDown resets the world while
 * these are still there, and the destructor removes them. Log lines gather in m_Log until TakeLog
 * removes them, and a fault left there at the end fails the test.
 */
#include "support/SceneTest.h"

#include "bake/BakeError.h"
#include "bake/Composer.h"
#include "bake/Yaml.h"
#include "engine/base/Random.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/NodeBuilder.h"

namespace torvane {

std::filesystem::path BuildFolder() {
    // Found from the running program itself, so the working directory does not matter. The link in
    // /proc ties this to Linux.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

SceneTest::SceneTest() : m_LogListener([this](const LogLine& line) { m_Log.push_back(line); }) {
    Random() = RandomStream(1);
    Resources::AddFolder(BuildFolder() / "data");
    Resources::AddFolder(BuildFolder() / "test-data");
}

SceneTest::~SceneTest() {
    Resources::RemoveAllFolders();
}

void SceneTest::TearDown() {
    // Reset comes before the check, so faults logged while the world is taken down count too.
    Frame::Reset();
    EXPECT_THAT(TakeLog(LogLevel::Fault), testing::IsEmpty());
}

Ref<Node> SceneTest::Spawn(const std::string& yaml, Ref<Node> parent) {
    Composer composer([](const Value& use) {
        std::optional<Value> baked = Resources::ReadValue("templates", use.ToText());
        if (!baked) throw BakeError(use, "there is no template " + use.ToText());
        return std::move(*baked);
    });
    const Value description = composer.Compose(ParseYaml(yaml));

    NodeBuilder builder;
    // Without a parent, the node goes below the current scene's holder. The fields are read before
    // the activity is refreshed, so that components wake with their values in place.
    Node& node = builder.AddTree(parent ? *parent : Scenes::Current().Holder(), "Node", description);
    builder.ReadFields();
    Lifecycle::RefreshActivity(node);
    return node;
}

void SceneTest::RunFrames(int count) {
    // Each frame gets the same time step, however long it really takes.
    for (int i = 0; i < count; ++i) Frame::Run(kFrameTime);
}

std::vector<std::string> SceneTest::TakeLog(LogLevel level) {
    std::vector<std::string> taken;
    for (const LogLine& line : m_Log) {
        if (line.level == level) taken.push_back(line.text);
    }
    std::erase_if(m_Log, [level](const LogLine& line) { return line.level == level; });
    return taken;
}

}  // namespace torvane
