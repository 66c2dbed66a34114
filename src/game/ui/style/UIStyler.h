#pragma once

#include "engine/scene/Component.h"
#include "game/ui/style/StyleType.h"

namespace torvane {

/// Colours an element from the style table. Nothing happens until one of its operations is called.
class UIStyler final : public Component {
public:
    static void Describe(Type<UIStyler>& type);

    /// Recolours the styled elements below it too.
    void SetStyleType(StyleType type);
    void SetStyleSubType(StyleSubType subType);
    /// True if the element took a colour of its own.
    bool RefreshColor(bool refreshChild);
    /// An element without a family has that of its nearest styled ancestor.
    StyleType GetStyleType(bool parentOnly) const;

    StyleSubType m_subType = StyleSubType::None;

private:
    std::string m_UIStyleName;  // a label for authors
    StyleType m_type = StyleType::None;
};

}  // namespace torvane
