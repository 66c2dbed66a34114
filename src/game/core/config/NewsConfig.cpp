/*
 * Describes the news table, finds an entry by id and loads its picture when first asked for. The
 * headline and the story are held as terms, not as finished text.
 */
#include "game/core/config/NewsConfig.h"

#include "engine/render/Texture.h"
#include "game/core/config/Rows.h"

namespace torvane {

void NewsConfigItem::Describe(Type<NewsConfigItem>& type) {
    type.Required("id", &NewsConfigItem::id);
    type.Field("name", &NewsConfigItem::name).Names("term");
    type.Field("describe", &NewsConfigItem::describe).Names("term");
    type.Field("iconPath", &NewsConfigItem::iconPath).Names("pictures");
}

std::shared_ptr<Texture> NewsConfigItem::Icon() const {
    // The texture is kept in the row's mutable icon, which lets a const row fill it.
    return LoadOnce(icon, iconPath);
}

void NewsConfig::Describe(Type<NewsConfig>& type) {
    type.Field("newsConfigs", &NewsConfig::newsConfigs);
}

const NewsConfigItem* NewsConfig::GetItemWithID(std::string_view id) const {
    return FindRow(newsConfigs, &NewsConfigItem::id, id);
}

}  // namespace torvane
