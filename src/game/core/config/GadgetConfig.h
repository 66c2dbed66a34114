#pragma once

#include "game/climber/gadgets/GadgetType.h"
#include "game/core/config/ItemConfig.h"

namespace torvane {

class Texture;

/// One gadget, with the pictures that explain it.
struct GadgetConfigItem : ItemConfigBase {
    static void Describe(Type<GadgetConfigItem>& type);

    std::shared_ptr<Texture> Icon() const;
    /// One for each path; a missing picture is null.
    const std::vector<std::shared_ptr<Texture>>& Pictures() const;

    GadgetType gadgetType = GadgetType::Unknown;
    std::string iconPath;
    std::vector<std::string> picturePaths;

private:
    mutable std::shared_ptr<Texture> icon;
    mutable std::vector<std::shared_ptr<Texture>> pictures;
};

/// The table of gadgets.
struct GadgetConfig {
    static void Describe(Type<GadgetConfig>& type);

    const GadgetConfigItem* FindGadgetById(std::string_view id) const;
    const GadgetConfigItem* FindGadgetByName(std::string_view name) const;
    const GadgetConfigItem* FindGadgetByType(GadgetType type) const;

    int GadgetSlotCount = 0;
    int quickDeathPushTimeLimit = 0;
    std::vector<GadgetConfigItem> gadgets;
};

}  // namespace torvane
