#pragma once

#include "engine/scene/Type.h"

namespace torvane {

class Texture;

/// The front page that announces a zone.
struct NewsConfigItem {
    static void Describe(Type<NewsConfigItem>& type);
    std::shared_ptr<Texture> Icon() const;

    std::string id;
    std::string name;      // the headline's term
    std::string describe;  // the story's term
    std::string iconPath;

private:
    mutable std::shared_ptr<Texture> icon;
};

/// The table of news.
struct NewsConfig {
    static void Describe(Type<NewsConfig>& type);
    const NewsConfigItem* GetItemWithID(std::string_view id) const;

    std::vector<NewsConfigItem> newsConfigs;
};

}  // namespace torvane
