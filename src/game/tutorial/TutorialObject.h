#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Button;
class Image;

/// Marks a control that a tutorial can point at, by name.
class TutorialObject final : public Component {
public:
    static void Describe(Type<TutorialObject>& type);

    /// For code that sets the names after adding the component.
    void RegistObject();
    /// On its own node or the nearest above.
    Ref<Button> GetButton() const;
    Ref<Image> GetImage() const;

    std::vector<std::string> m_TutorialIndexs;
    /// Whether it takes a name over from whatever had it before.
    bool m_UseNewest = true;

private:
    void OnCreate() override { RegistObject(); }
};

}  // namespace torvane
