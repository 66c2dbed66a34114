/*
 * Describes the gadget table, finds gadgets by id, name or type, and loads their pictures on
 * demand. The loaded textures stay in the row, so later calls reuse them.
 */
#include "game/core/config/GadgetConfig.h"

#include "engine/render/Texture.h"
#include "game/core/config/Rows.h"

namespace torvane {

void GadgetConfigItem::Describe(Type<GadgetConfigItem>& type) {
    // Brings in the fields shared by items, such as id and price.
    type.Extends<ItemConfigBase>();
    type.Required("gadgetType", &GadgetConfigItem::gadgetType);
    type.Field("iconPath", &GadgetConfigItem::iconPath).Names("pictures");
    type.Field("picturePaths", &GadgetConfigItem::picturePaths).Names("pictures");
}

std::shared_ptr<Texture> GadgetConfigItem::Icon() const {
    return LoadOnce(icon, iconPath);
}

const std::vector<std::shared_ptr<Texture>>& GadgetConfigItem::Pictures() const {
    // Emptiness marks the list as not yet loaded. Pictures keep the order of their paths, so index
    // 2 here belongs to picturePaths[2]. Paths changed after the first load have no effect.
    if (pictures.empty()) {
        for (const std::string& path : picturePaths) pictures.push_back(Resources::Load<Texture>(path));
    }
    return pictures;
}

void GadgetConfig::Describe(Type<GadgetConfig>& type) {
    type.Field("GadgetSlotCount", &GadgetConfig::GadgetSlotCount);
    type.Field("quickDeathPushTimeLimit", &GadgetConfig::quickDeathPushTimeLimit);
    type.Field("gadgets", &GadgetConfig::gadgets);
}

const GadgetConfigItem* GadgetConfig::FindGadgetById(std::string_view id) const {
    return FindRow(gadgets, &GadgetConfigItem::id, id);
}

const GadgetConfigItem* GadgetConfig::FindGadgetByName(std::string_view name) const {
    return FindRow(gadgets, &GadgetConfigItem::name, name);
}

// Returns null when no row has this type.
const GadgetConfigItem* GadgetConfig::FindGadgetByType(GadgetType type) const {
    return FindRow(gadgets, &GadgetConfigItem::gadgetType, type);
}

}  // namespace torvane
