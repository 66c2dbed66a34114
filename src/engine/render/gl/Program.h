#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/render/gl/GlName.h"

namespace torvane {

/// The switches of the shaders, which know each by its name in capitals.
enum class ShaderFeature {
    Lit,
    Shadowed,
    Textured,
    Fogged,
    Blended,
    Grey,
    Hole,
    Graded,
    Vignette,
    Clouds,
    Aurora,
    Stars
};
ENUM_NAMES(ShaderFeature, Lit, Shadowed, Textured, Fogged, Blended, Grey, Hole, Graded, Vignette, Clouds, Aurora, Stars)

struct ShaderFeatures {
    uint32_t bits = 0;

    ShaderFeatures With(ShaderFeature feature, bool on = true) const {
        return {bits | static_cast<uint32_t>(on) << static_cast<int>(feature)};
    }
    bool Has(ShaderFeature feature) const { return With(feature).bits == bits; }
};

inline Vec4 ToVec4(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

/// The text of both stages of one shader with one set of features.
struct ProgramSource {
    ProgramSource(const char* source, ShaderFeatures features);

    std::string vertex;
    std::string fragment;
};

/// Why a program was compiled from its source instead of being made from the binary that the build kept for it.
enum class ProgramFallback { NotBuilt, NotAProgram, OtherSources, OtherDriver, TurnedDown };
ENUM_NAMES(ProgramFallback, NotBuilt, NotAProgram, OtherSources, OtherDriver, TurnedDown)

/// A program's binary as the build keeps it, with the sources and the driver that it was made from: a driver may take
/// the binary of another program without a word, and then draws that program instead.
struct BuiltProgram {
    /// A digest of the text of both stages.
    static std::string SourcesOf(const ProgramSource& source);
    /// The vendor, renderer and version of the driver in use, a line each.
    static std::string ThisDriver();

    /// Why this cannot stand for the program of that source on this driver; nothing if it can.
    std::optional<ProgramFallback> Mismatch(const ProgramSource& source) const;

    /// The contents of its file: a few lines of text, then the driver's bytes.
    std::string Pack() const;
    /// Nothing for a file that is not one.
    static std::optional<BuiltProgram> Unpack(std::string_view file);

    std::string sources;
    std::string driver;
    GLenum format = 0;
    std::string binary;
};

/// One shader built with one set of features: from the binary that the build made for this GL driver where there is
/// one, since compiling the first shader from source loads a compiler that keeps megabytes for the rest of the run.
class Program {
public:
    /// Baked content of this kind holds a program's `BuiltProgram` under its `BinaryName`.
    static constexpr std::string_view kResourceKind = "programs";
    /// Why a fallback happens, as the end of a sentence.
    static std::string_view Explain(ProgramFallback fallback);

    /// A failure is logged, and the program then draws nothing.
    Program(const char* source, ShaderFeatures features);
    ~Program() { glDeleteProgram(m_Name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Tells apart the programs of every source and every driver: a change to either asks for a binary of its own.
    static std::string BinaryName(const ProgramSource& source);
    /// This program as the build keeps it; nothing if the driver offers no binary of it.
    std::optional<BuiltProgram> Built() const;
    /// Whether it was built from a binary rather than compiled.
    bool FromBinary() const { return !m_Fallback; }
    /// Why it was compiled, if it was.
    std::optional<ProgramFallback> Fallback() const { return m_Fallback; }
    /// The name of the file that would hold its binary, as `BinaryName` gives it.
    const std::string& FileName() const { return m_FileName; }

    void Use() const { glUseProgram(m_Name); }

    // For the program in use. Names are literals, since they are remembered by address.
    void Set(const char* name, const Vec4& value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, const Color& value) { Set(name, ToVec4(value)); }
    void Set(const char* name, const glm::mat3& value) { glUniformMatrix3fv(Locate(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

private:
    std::optional<ProgramFallback> LoadBinary(const ProgramSource& source);
    void Compile(const ProgramSource& source);
    void AddStage(GLenum stage, const std::string& source);
    GLint Locate(const char* name);

    GLuint m_Name = glCreateProgram();
    std::string m_Sources;
    std::string m_FileName;
    std::optional<ProgramFallback> m_Fallback;
    std::map<const char*, GLint> m_Locations;
};

}  // namespace torvane
