// What the game is running on.
#pragma once

#include "engine/base/Enum.h"

namespace torvane {

enum class DeviceType { Handheld, Desktop };
ENUM_NAMES(DeviceType, Handheld, Desktop)

enum class DeviceOrientation { Portrait, Landscape, Flat };

/// What the machine and the renderer on it can do. The defaults are those of the renderer on any machine.
struct DeviceSupport {
    bool nonPowerOfTwoTextures = true;
    bool arrayTextures = true;
    bool renderTo3DTextures = true;
    bool textures3D = true;
    bool accelerometer = false;
    bool audio = true;
    bool computeShaders = false;
    bool cubemapArrays = false;
    bool gyroscope = false;
    bool imageEffects = true;
    bool instancing = true;
    bool locationService = false;
    bool motionVectors = false;
    bool rawShadowDepthSampling = true;
    bool renderToCubemap = true;
    bool shadows = true;
    bool sparseTextures = false;
    bool vibration = false;
    bool reversedDepthBuffer = false;
    bool rgba32RenderTextures = true;
    bool rgba32Textures = true;
};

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
    int graphicsDeviceId = 0;  // 0 where the driver does not tell
    int graphicsVendorId = 0;
    bool multiThreadedRendering = false;
    int graphicsMegabytes = 2048;
    int shaderLevel = 50;
    int maxTextureSize = 4096;
    int maxCubemapSize = 4096;
    int renderTargetCount = 4;

    DeviceSupport supports;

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
