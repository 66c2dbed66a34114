#include "engine/base/Files.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Passes.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

class ProgramTest : public EngineTest {
protected:
    ProgramTest() { Resources::AddFolder(m_Over.Path()); }

    void SetUp() override {
        RenderSystem::Current()->CaptureScreen();  // for the GL context
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        if (formats == 0) GTEST_SKIP() << "this GL driver keeps no binaries of programs";
    }

    /// Laid over the game's content, as a build for another driver would have left it.
    void Lay(const ProgramSource& source, std::string_view bytes) {
        const std::string name = fmt::format("{}/{}.bin", Program::kResourceKind, Program::BinaryName(source));
        ASSERT_FALSE(Files::Write(m_Over.Path() / name, bytes));
    }

    TempFolder m_Over;
};

TEST_F(ProgramTest, TheBuildMakesEveryProgramThatAPassCanAskForForThisDriver) {
    const std::vector<PassPainter::ProgramChoice> every = Passes::EveryProgram();
    EXPECT_GT(every.size(), 100u);
    for (const auto& [source, features] : every) {
        const Program program(source, features);
        EXPECT_TRUE(program.FromBinary()) << features.bits;
    }
}

TEST_F(ProgramTest, ABinaryThatTheDriverTurnsDownLeavesTheProgramCompiledFromItsSource) {
    const ShaderFeatures features = ShaderFeatures().With(ShaderFeature::Textured).With(ShaderFeature::Blended);
    const ProgramSource source(kSurfaceShader, features);
    std::string binary = Program(kSurfaceShader, features).Binary().value();
    binary[binary.size() / 2] ^= 0x5a;

    for (const std::string& damaged : {binary, binary.substr(0, 3), std::string()}) {
        Lay(source, damaged);
        const Program program(kSurfaceShader, features);
        EXPECT_FALSE(program.FromBinary());
        // Only a program that linked has a binary of its own.
        EXPECT_TRUE(program.Binary().has_value());
    }
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains(testing::HasSubstr("turned down")));
}

}  // namespace
}  // namespace torvane
