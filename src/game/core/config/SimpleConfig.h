#pragma once

#include "engine/base/Log.h"
#include "game/core/config/Rows.h"

namespace torvane {

/// The base of a record of settings that is picked from a list by its name.
struct SimpleConfig {
    static void Describe(Type<SimpleConfig>& type) { type.Required("Name", &SimpleConfig::Name); }

    /// Without a name it gives the first.
    template <std::derived_from<SimpleConfig> Config>
    static const Config* GetConfigThatMatchesName(const std::vector<Config>* configs,
                                                  std::optional<std::string_view> configName) {
        if (!configs || configs->empty()) {
            Log::Error("config {}, something has gone horribly wrong.", configs ? "length is 0" : "is null");
            return nullptr;
        }
        if (!configName) {
            Log::Warning("Config name string is blank, choosing default config named: {}", configs->front().Name);
            return &configs->front();
        }
        const Config* config = FindRow(*configs, &Config::Name, *configName);
        if (!config)
            Log::Error("Could not find a config named: {} in the config array: {}[]", *configName,
                       ClassName(typeid(Config)));
        return config;
    }

    std::string Name;
};

}  // namespace torvane
