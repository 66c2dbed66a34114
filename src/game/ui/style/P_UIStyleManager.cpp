/*
 * Looks up colours by family and part in a list of rows, and keeps one shared manager, which
 * registers itself when created or is searched for in the scenes if asked for earlier.
 */
#include "game/ui/style/P_UIStyleManager.h"

#include "engine/scene/Scenes.h"

namespace torvane {

REGISTER_COMPONENT(P_UIStyleManager);

void P_UIStyleManager::ColorConfig::Describe(Type<ColorConfig>& description) {
    description.Required("type", &ColorConfig::type);
    description.Required("subType", &ColorConfig::subType);
    description.Required("color", &ColorConfig::color);
    description.Field("visible", &ColorConfig::visible);
}

void P_UIStyleManager::Describe(Type<P_UIStyleManager>& type) {
    type.Field("m_ColorConfigs", &P_UIStyleManager::m_ColorConfigs);
}

Ref<P_UIStyleManager> P_UIStyleManager::instance() {
    if (!_instance) _instance = Scenes::FindComponent<P_UIStyleManager>();
    return _instance;
}

void P_UIStyleManager::OnCreate() {
    // The first manager stays; a later one removes its whole node, not just itself.
    if (_instance && _instance != this) return Destroy(GetNode());
    _instance = this;
}

Color P_UIStyleManager::GetConfigColor(StyleType type, StyleSubType subType) const {
    for (const ColorConfig& row : m_ColorConfigs) {
        // The first matching row decides. If it is not visible the answer is white, and later rows
        // for the same pair are not tried.
        if (row.type == type && row.subType == subType) return row.visible ? row.color : kWhite;
    }
    return kWhite;
}

}  // namespace torvane
