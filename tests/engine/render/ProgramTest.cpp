/*
 * Checks that a shader program built ahead of time is taken from its stored binary only when that
 * binary fits, and is compiled from source otherwise. The fixture puts a temporary folder among
 * the resources, and Lay writes chosen bytes there under the name that belongs to a program's
 * source. The order matters: the bytes must lie there before the Program is constructed, because
 * the tests then ask it at once whether it used them and, if not, why.
 */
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
        // A skip in SetUp also keeps the test's body from running, so a driver without binary
        // formats fails nothing.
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
    // Without this floor an empty list would pass, since the loop would check nothing.
    EXPECT_GT(every.size(), 100u);
    for (const auto& [source, features] : every) {
        const Program program(source, features);
        EXPECT_TRUE(program.FromBinary()) << features.bits;
    }
}

TEST_F(ProgramTest, ABuiltProgramPacksWithWhatItWasMadeFromAndUnpacksWhole) {
    // The newlines and the zero byte would break a format that splits on lines or stops at a zero.
    // The length 11 counts ten written characters and the literal's closing zero.
    const BuiltProgram built{.sources = "0123456789abcdef",
                             .driver = "Vendor\nRenderer\n3.0",
                             .format = 34387,
                             .binary = std::string("\n\0binary\n\n", 11)};
    const std::optional<BuiltProgram> unpacked = BuiltProgram::Unpack(built.Pack());
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(unpacked->sources, built.sources);
    EXPECT_EQ(unpacked->driver, built.driver);
    EXPECT_EQ(unpacked->format, built.format);
    EXPECT_EQ(unpacked->binary, built.binary);
}

// A driver takes the binary of another program without a word, and then draws that one instead.
TEST_F(ProgramTest, ABuiltProgramIsUsedOnlyForTheProgramAndTheDriverThatMadeItAndOtherwiseItsSourceIsCompiled) {
    const ShaderFeatures features = ShaderFeatures().With(ShaderFeature::Textured).With(ShaderFeature::Blended);
    const ProgramSource source(kSurfaceShader, features);
    const BuiltProgram own = Program(kSurfaceShader, features).Built().value();
    const BuiltProgram another = Program(kSurfaceShader, features.With(ShaderFeature::Grey)).Built().value();
    BuiltProgram otherDriver = own;
    otherDriver.driver = "Another vendor\nAnother renderer\nOpenGL ES 3.0";
    BuiltProgram damaged = own;
    // XOR with a nonzero value always changes the byte and keeps the size. Sources and driver
    // still match, so the bytes get as far as being turned down.
    damaged.binary[damaged.binary.size() / 2] ^= 0x5a;
    const std::string packed = own.Pack();

    const std::pair<std::string, std::optional<ProgramFallback>> cases[]{
        {packed, std::nullopt},
        {another.Pack(), ProgramFallback::OtherSources},
        {otherDriver.Pack(), ProgramFallback::OtherDriver},
        {damaged.Pack(), ProgramFallback::TurnedDown},
        {packed.substr(0, packed.size() - own.binary.size()), ProgramFallback::NotAProgram},
        {std::string(4, '\0') + own.binary, ProgramFallback::NotAProgram},  // as earlier builds kept it
        {"abcd", ProgramFallback::NotAProgram},
        {"", ProgramFallback::NotAProgram},
    };
    for (const auto& [bytes, fallback] : cases) {
        Lay(source, bytes);
        const Program program(kSurfaceShader, features);
        EXPECT_EQ(program.Fallback(), fallback) << (fallback ? EnumName(*fallback) : "none");
        // Only a program that linked has a binary of its own.
        EXPECT_EQ(program.Built().value().binary, own.binary);
    }
    // Nothing was laid for this source: a missing file is NotBuilt, while the empty one above is
    // NotAProgram.
    EXPECT_EQ(Program(kShadowShader, ShaderFeatures().With(ShaderFeature::Stars)).Fallback(),
              ProgramFallback::NotBuilt);
}

}  // namespace
}  // namespace torvane
