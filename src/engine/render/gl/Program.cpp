#include "engine/render/gl/Program.h"

#include <cstring>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/scene/Resources.h"

namespace torvane {
namespace {

constexpr int kLongestReport = 2048;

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
    return text ? text : "";
}

}  // namespace

ProgramSource::ProgramSource(const char* source, ShaderFeatures features) {
    std::string body = fmt::format("#define SHARPENING_BIAS {}\n", kSharpeningBias);
    for (const ShaderFeature feature : EnumValues<ShaderFeature>()) {
        if (features.Has(feature)) body += fmt::format("#define {}\n", ToUpper(EnumName(feature)));
    }
    body = body + kShaderPrelude + source;
    vertex = "#version 300 es\n#define VERTEX\n" + body;
    fragment = "#version 300 es\n" + body;
}

Program::Program(const char* source, ShaderFeatures features) {
    const ProgramSource stages(source, features);
    m_FromBinary = LoadBinary(stages);
    if (!m_FromBinary) Compile(stages);

    Use();
    glUniform1i(Locate("uShadowMap"), ShadowMap::kTextureUnit);
}

std::string Program::BinaryName(const ProgramSource& source) {
    const std::string all = fmt::format("{}\n{}\n{}\n{}\n{}", GlText(GL_VENDOR), GlText(GL_RENDERER),
                                        GlText(GL_VERSION), source.vertex, source.fragment);
    return fmt::format("{:016x}", std::hash<std::string_view>{}(all));
}

// A binary is kept as the driver's number for its format, then the driver's bytes.
std::optional<std::string> Program::Binary() const {
    GLint length = 0;
    glGetProgramiv(m_Name, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return std::nullopt;
    std::string binary(sizeof(GLenum) + length, '\0');
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(m_Name, length, &written, &format, binary.data() + sizeof(GLenum));
    if (written <= 0) return std::nullopt;
    std::memcpy(binary.data(), &format, sizeof(GLenum));
    binary.resize(sizeof(GLenum) + written);
    return binary;
}

bool Program::LoadBinary(const ProgramSource& source) {
    const std::optional<std::filesystem::path> path = Resources::FindFile(kResourceKind, BinaryName(source));
    const std::optional<std::string> binary = path ? Files::Read(*path) : std::nullopt;
    if (!binary || binary->size() <= sizeof(GLenum)) return false;
    GLenum format = 0;
    std::memcpy(&format, binary->data(), sizeof(GLenum));
    glProgramBinary(m_Name, format, binary->data() + sizeof(GLenum),
                    static_cast<GLsizei>(binary->size() - sizeof(GLenum)));
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    // A driver may turn down a binary that another build of it made; the source still serves.
    if (!linked) Log::Write(LogLevel::Info, fmt::format("The driver turned down the built program {}", path->string()));
    return linked;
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
    glDeleteShader(shader);
}

GLint Program::Locate(const char* name) {
    const auto [entry, isNew] = m_Locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(m_Name, name);
    return entry->second;
}

}  // namespace torvane
