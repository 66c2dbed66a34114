/*
 * Finds helicopters by id and loads each one's icon and model template on first use, keeping them
 * in mutable members so that the getters can be const.
 */
#include "game/progression/helicopters/HelicopterConfig.h"

#include "engine/render/Texture.h"
#include "engine/scene/Templates.h"
#include "game/core/config/Rows.h"
#include "game/core/save/UnlockRecord.h"

namespace torvane {

void HelicopterConfigItem::Describe(Type<HelicopterConfigItem>& type) {
    type.Extends<ItemConfigBase>();
    type.Field("templatePath", &HelicopterConfigItem::templatePath).Names("templates");
    type.Field("offset", &HelicopterConfigItem::offset);
    type.Field("isVip", &HelicopterConfigItem::isVip);
}

std::shared_ptr<Texture> HelicopterConfigItem::SpriteIcon() const {
    // The path comes from the id: an id of "heli_2" gives "Textures/Helicopters/heli_2".
    return LoadOnce(spriteIcon, "Textures/Helicopters/" + id);
}

Ref<Node> HelicopterConfigItem::Template() const {
    // If loading gives an empty Ref, nothing is kept and the next call tries again.
    if (!templateObject) templateObject = LoadTemplate(templatePath);
    return templateObject;
}

void HelicopterConfig::Describe(Type<HelicopterConfig>& type) {
    type.Field("helicopters", &HelicopterConfig::helicopters);
}

HelicopterConfigItem* HelicopterConfig::FindHelicopterConfig(std::string_view id) {
    // The result points at a row of the vector, so adding or removing rows can make it dangle.
    return FindRow(helicopters, &HelicopterConfigItem::id, id);
}

bool HelicopterConfig::IsHelicopterAutoUnlocked(std::string_view id) const {
    const HelicopterConfigItem* helicopter = FindRow(helicopters, &HelicopterConfigItem::id, id);
    // An unknown id counts as not unlocked.
    return helicopter && helicopter->autoUnlock;
}

std::string HelicopterConfig::GetSaveDataDefaultPattern() const {
    return UnlockRecordOfRows(helicopters);
}

}  // namespace torvane
