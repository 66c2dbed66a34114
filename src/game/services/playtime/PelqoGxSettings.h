#pragma once

#include "engine/scene/Type.h"

namespace torvane {

/// The settings of the play-time service: settings/PelqoGxSettings.yaml.
struct PelqoGxSettings {
    struct PlatformSettings {
        static void Describe(Type<PlatformSettings>& type);

        bool IsEnabled = false;
        /// The service starts by itself when the app loads.
        bool AutoLoad = false;
        std::string AppKey;
        std::string RegionCode;
    };

    static constexpr std::string_view kResourceKind = "settings";
    static void Describe(Type<PelqoGxSettings>& type);

    /// Read once. All off and empty if the file is missing.
    static PelqoGxSettings& Get();
    PlatformSettings& ForThisPlatform();

    bool isEnableLog = false;
    bool isEnableDebugMode = false;
    PlatformSettings android;
    PlatformSettings iOS;
};

/// The extra text that the service is started with.
std::string PelqoGxExtra(const PelqoGxSettings& settings);

}  // namespace torvane
