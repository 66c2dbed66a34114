// What the game is running on.
#pragma once

#include "engine/base/Enum.h"

namespace torvane {

enum class DeviceType { Handheld, Desktop };
ENUM_NAMES(DeviceType, Handheld, Desktop)

enum class DeviceOrientation { Portrait, Landscape, Flat };

/// The defaults are an ordinary computer. They stand in a headless run, and for whatever a machine does not tell.
struct DeviceFacts {
    DeviceType type = DeviceType::Desktop;
    DeviceOrientation orientation = DeviceOrientation::Portrait;
    std::string name = "Virtual device";
    std::string model = "Virtual device";
    std::string uniqueIdentifier = "virtual";
    std::string operatingSystem = "Linux";
    std::string operatingSystemFamily = "Linux";

    std::string processorType = "Unknown";
    int processorCount = 8;
    int processorMegahertz = 2400;
    int systemMegabytes = 6144;

    std::string graphicsApi = "OpenGLES3";
    std::string graphicsName = "Unknown";
    std::string graphicsVendor = "Unknown";
    std::string graphicsVersion = "OpenGL ES 3.0";
    int graphicsMegabytes = 2048;
    int shaderLevel = 50;
    int maxTextureSize = 4096;
    int maxCubemapSize = 4096;
    int renderTargetCount = 4;

    int refreshRate = 60;
    /// 0 to 1, or -1 without a battery.
    float batteryLevel = -1;
};

namespace Device {

/// A test may change them.
DeviceFacts& Facts();

/// This machine's own. It needs an open window.
DeviceFacts Examine();

}  // namespace Device
}  // namespace torvane
