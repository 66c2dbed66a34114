#include "engine/render/gl/Program.h"

#include "engine/base/Log.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/ShadowMap.h"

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

}  // namespace

Program::Program(const char* source, ShaderFeatures features) {
    std::string body = fmt::format("#define SHARPENING_BIAS {}\n", kSharpeningBias);
    for (const ShaderFeature feature : EnumValues<ShaderFeature>()) {
        if (features.Has(feature)) body += fmt::format("#define {}\n", ToUpper(EnumName(feature)));
    }
    body = body + kShaderPrelude + source;
    AddStage(GL_VERTEX_SHADER, "#version 300 es\n#define VERTEX\n" + body);
    AddStage(GL_FRAGMENT_SHADER, "#version 300 es\n" + body);
    glLinkProgram(m_Name);
    ReportFailure(m_Name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

    Use();
    glUniform1i(Locate("uShadowMap"), ShadowMap::kTextureUnit);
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
