#pragma once

#include "engine/scene/Component.h"
#include "game/ui/style/StyleType.h"

namespace torvane {

/// The table of the interface's colours.
class P_UIStyleManager final : public Component {
public:
    struct ColorConfig {
        static void Describe(Type<ColorConfig>& description);

        StyleType type = StyleType::None;
        StyleSubType subType = StyleSubType::None;
        Color color;
        bool visible = true;
    };

    static void Describe(Type<P_UIStyleManager>& type);
    static Ref<P_UIStyleManager> instance();

    /// White where the table has nothing to say.
    Color GetConfigColor(StyleType type, StyleSubType subType) const;

private:
    void OnCreate() override;

    static inline Ref<P_UIStyleManager> _instance;

    std::vector<ColorConfig> m_ColorConfigs;
};

}  // namespace torvane
