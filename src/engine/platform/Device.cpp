/*
 * Collects what the kernel, SDL and the current OpenGL ES context tell about this machine. Examine
 * begins with the default facts and passes one record through three steps, which overwrite what
 * they can find out. Facts is a separate record shared by its callers, and Examine leaves it
 * alone, so a fresh result counts there only once somebody assigns it.
 */
#include "engine/platform/Device.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>

namespace torvane::Device {
namespace {

/// The rest of the first line that starts like this, in one of the kernel's files.
std::optional<std::string> ReadLine(const char* path, std::string_view start = "") {
    // A file that cannot be opened fails the first getline, so it gives nothing, just like a file
    // without a matching line.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(start)) return line.substr(start.size());
    }
    return std::nullopt;
}

void ExamineSystem(DeviceFacts& facts) {
    if (utsname system{}; uname(&system) == 0) {
        facts.name = system.nodename;
        facts.uniqueIdentifier = fmt::format("{:016x}", std::hash<std::string>{}(facts.name));
        facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    facts.model = ReadLine("/sys/class/dmi/id/product_name").value_or("PC");
    facts.systemMegabytes = SDL_GetSystemRAM();
    // Without a battery SDL leaves percent at -1, so the default level of -1 stays. 57 percent
    // becomes 0.57.
    if (int percent = -1; SDL_GetPowerInfo(nullptr, &percent) != SDL_POWERSTATE_UNKNOWN && percent >= 0)
        facts.batteryLevel = static_cast<float>(percent) / 100;
}

void ExamineProcessor(DeviceFacts& facts) {
    facts.processorType = ReadLine("/proc/cpuinfo", "model name\t: ").value_or(facts.processorType);
    facts.processorCount = SDL_GetCPUCount();
    // The kernel gives kilohertz: 3600000 becomes 3600 MHz.
    const auto kilohertz = ParseInt(ReadLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").value_or(""));
    if (kilohertz) facts.processorMegahertz = *kilohertz / 1000;
}

void ExamineGraphics(DeviceFacts& facts) {
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    // glGetString needs a context current on this thread. Without one it returns null, which a
    // std::string cannot take.
    facts.graphicsName = text(GL_RENDERER);
    facts.graphicsVendor = text(GL_VENDOR);
    facts.graphicsVersion = text(GL_VERSION);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
    glGetIntegerv(GL_MAX_CUBE_MAP_TEXTURE_SIZE, &facts.maxCubemapSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &facts.renderTargetCount);
    // Version 3.1 becomes 31 and 3.2 becomes 32, so one comparison covers both numbers.
    GLint major = 3, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    facts.supports.computeShaders = major * 10 + minor >= 31;
    facts.supports.cubemapArrays = major * 10 + minor >= 32;
    facts.supports.audio = SDL_GetNumAudioDevices(/*iscapture=*/0) != 0;  // -1 is a list it cannot give
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        facts.refreshRate = mode.refresh_rate;
}

}  // namespace

DeviceFacts& Facts() {
    static DeviceFacts facts;
    return facts;
}

DeviceFacts Examine() {
    DeviceFacts facts{.type = DeviceType::Desktop};
    ExamineSystem(facts);
    ExamineProcessor(facts);
    ExamineGraphics(facts);
    return facts;
}

}  // namespace torvane::Device
