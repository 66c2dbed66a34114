#pragma once

#include "engine/scene/Type.h"

namespace torvane {

/// A hint for the loading screen.
struct TipsConfigItem {
    static void Describe(Type<TipsConfigItem>& type);

    std::string id;
    std::string key;      // the hint's term
    std::string picture;  // below "Textures/Tips/"
};

/// The table of loading tips.
struct TipsConfig {
    static void Describe(Type<TipsConfig>& type);

    const TipsConfigItem* FindTipsById(std::string_view id) const;
    /// Empty for a level without a row.
    std::vector<const TipsConfigItem*> GetLevelTips(std::string_view levelId) const;

    std::vector<TipsConfigItem> tips;
};

}  // namespace torvane
