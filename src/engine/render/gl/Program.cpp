/*
 * Builds a GL program from a shader's text and a set of features, taking a stored binary where one
 * fits and compiling the text where none does. The text of both stages is put together first,
 * since its digest names the binary's file and is checked against the one kept inside. A stored
 * binary passes through unpacking, the comparison of sources and driver, and at last the driver
 * itself; the first step that fails gives the reason for compiling. The same record is what a
 * finished program gives back for storing.
 */
#include "engine/render/gl/Program.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/scene/Resources.h"

namespace torvane {
namespace {

constexpr int kLongestReport = 2048;
/// The first line of a built program's file. A change to the file's form changes its number.
constexpr std::string_view kBuiltProgramMark = "torvane program 1";

// Serves shaders and programs alike, through the pair of GL functions handed in. It only logs, and
// the caller carries on; a report past the buffer's length is cut short.
void ReportFailure(GLuint name, GLenum status, decltype(glGetShaderiv) get, decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    get(name, status, &succeeded);
    if (succeeded) return;
    std::array<char, kLongestReport> report{};
    getLog(name, kLongestReport, nullptr, report.data());
    Log::Write(LogLevel::Fault, fmt::format("A shader does not build: {}", report.data()));
}

std::string_view GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // GL gives null when it cannot answer, for instance without a context, and a string view must
    // not be made from that.
    return text ? text : "";
}

}  // namespace

ProgramSource::ProgramSource(const char* source, ShaderFeatures features) {
    std::string body = fmt::format("#define SHARPENING_BIAS {}\n", kSharpeningBias);
    for (const ShaderFeature feature : EnumValues<ShaderFeature>()) {
        // The enum's names are part of the shaders' language: Lit becomes LIT, so renaming a
        // feature here silently turns its code off there.
        if (features.Has(feature)) body += fmt::format("#define {}\n", ToUpper(EnumName(feature)));
    }
    body = body + kShaderPrelude + source;
    // The version has to be the very first line, and the defines must precede the prelude, which
    // tests them.
    vertex = "#version 300 es\n#define VERTEX\n" + body;
    fragment = "#version 300 es\n" + body;
}

std::string BuiltProgram::SourcesOf(const ProgramSource& source) {
    return fmt::format("{:016x}", std::hash<std::string>{}(source.vertex + '\n' + source.fragment));
}

std::string BuiltProgram::ThisDriver() {
    // Text that GL cannot give leaves an empty line, so there are still the three lines that
    // Unpack counts on.
    return fmt::format("{}\n{}\n{}", GlText(GL_VENDOR), GlText(GL_RENDERER), GlText(GL_VERSION));
}

std::optional<ProgramFallback> BuiltProgram::Mismatch(const ProgramSource& source) const {
    // Format and bytes are not compared here; the driver judges those when it loads them.
    if (sources != SourcesOf(source)) return ProgramFallback::OtherSources;
    if (driver != ThisDriver()) return ProgramFallback::OtherDriver;
    return std::nullopt;
}

// A line that names the format, the digest of the sources, the driver's three lines and the number of its binary's
// format, then the driver's bytes.
std::string BuiltProgram::Pack() const {
    return fmt::format("{}\n{}\n{}\n{}\n", kBuiltProgramMark, sources, driver, format) + binary;
}

std::optional<BuiltProgram> BuiltProgram::Unpack(std::string_view file) {
    constexpr int kLines = 6;
    std::vector<std::string_view> lines;
    // Splitting stops after six lines because the binary behind them may hold line breaks of its
    // own. An empty or short file ends here with nothing.
    while (lines.size() < kLines) {
        const size_t end = file.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        lines.push_back(file.substr(0, end));
        file.remove_prefix(end + 1);
    }
    const std::optional<int64_t> format = ParseInt64(lines[5]);
    // The range is checked before the number is narrowed to a GLenum, where a larger one would
    // wrap into another format.
    if (lines[0] != kBuiltProgramMark || !format || *format < 0 || *format > UINT32_MAX || file.empty())
        return std::nullopt;
    return BuiltProgram{.sources = std::string(lines[1]),
                        .driver = fmt::format("{}\n{}\n{}", lines[2], lines[3], lines[4]),
                        .format = static_cast<GLenum>(*format),
                        .binary = std::string(file)};
}

std::string_view Program::Explain(ProgramFallback fallback) {
    switch (fallback) {
        case ProgramFallback::NotBuilt: return "the build made none for this GL driver";
        case ProgramFallback::NotAProgram: return "the build's file is not a program of this game";
        case ProgramFallback::OtherSources: return "the build's program was made from other shaders";
        case ProgramFallback::OtherDriver: return "the build's program was made by another GL driver";
        case ProgramFallback::TurnedDown: return "the GL driver turns the build's program down";
    }
    return "";
}

Program::Program(const char* source, ShaderFeatures features) {
    const ProgramSource stages(source, features);
    m_Sources = BuiltProgram::SourcesOf(stages);
    // Must be set before LoadBinary, which looks the file up by this name.
    m_FileName = BinaryName(stages);
    m_Fallback = LoadBinary(stages);
    if (m_Fallback) Compile(stages);

    // Loading or linking resets uniforms, so the sampler is set afterwards, with the program in
    // use. It needs a unit of its own: uTexture stays at GL's default, 0, and samplers of
    // different types may not share one. Programs without a shadow map ignore the call.
    Use();
    glUniform1i(Locate("uShadowMap"), ShadowMap::kTextureUnit);
}

std::string Program::BinaryName(const ProgramSource& source) {
    const std::string all = fmt::format("{}\n{}\n{}", BuiltProgram::ThisDriver(), source.vertex, source.fragment);
    // Another standard library may hash differently; a file named by such a build is not found,
    // and the program is compiled instead.
    return fmt::format("{:016x}", std::hash<std::string_view>{}(all));
}

std::optional<BuiltProgram> Program::Built() const {
    GLint length = 0;
    glGetProgramiv(m_Name, GL_PROGRAM_BINARY_LENGTH, &length);
    // A driver that offers no binary formats, or a program that is not linked, has a length of 0.
    if (length <= 0) return std::nullopt;
    BuiltProgram built{.sources = m_Sources, .driver = BuiltProgram::ThisDriver()};
    built.binary.resize(length);
    GLsizei written = 0;
    glGetProgramBinary(m_Name, length, &written, &built.format, built.binary.data());
    if (written <= 0) return std::nullopt;
    // The driver may write less than it announced, and the rest must not reach the file.
    built.binary.resize(written);
    return built;
}

// Nothing returned means success; a value is the reason why the source must be compiled.
std::optional<ProgramFallback> Program::LoadBinary(const ProgramSource& source) {
    const std::optional<std::filesystem::path> path = Resources::FindFile(kResourceKind, m_FileName);
    if (!path) return ProgramFallback::NotBuilt;
    // A file that cannot be read counts as empty, which Unpack turns down.
    const std::optional<BuiltProgram> built = BuiltProgram::Unpack(Files::Read(*path).value_or(""));
    if (!built) return ProgramFallback::NotAProgram;
    if (const std::optional<ProgramFallback> mismatch = built->Mismatch(source)) return mismatch;

    // This stands in for linking and sets the link status. After a refusal the same program name
    // can still be compiled and linked.
    glProgramBinary(m_Name, built->format, built->binary.data(), static_cast<GLsizei>(built->binary.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    // A driver may turn down a binary that another build of it made; the source still serves.
    if (!linked) return ProgramFallback::TurnedDown;
    return std::nullopt;
}

void Program::Compile(const ProgramSource& source) {
    AddStage(GL_VERTEX_SHADER, source.vertex);
    AddStage(GL_FRAGMENT_SHADER, source.fragment);
    glLinkProgram(m_Name);
    ReportFailure(m_Name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::AddStage(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    ReportFailure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(m_Name, shader);
    // GL only marks the shader here, and frees it once the program it is attached to is gone.
    glDeleteShader(shader);
}

GLint Program::Locate(const char* name) {
    // Keyed by the literal's address. A missing uniform's -1 is remembered as well, so it is
    // looked up once.
    const auto [entry, isNew] = m_Locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(m_Name, name);
    return entry->second;
}

}  // namespace torvane
