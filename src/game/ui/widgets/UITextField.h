#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Image;
class Text;
class Texture;

/// A label with an icon beside it.
class UITextField final : public Component {
public:
    static void Describe(Type<UITextField>& type);

    const std::string& GetText() const;
    void SetText(std::string text);
    bool Active() const { return GetNode().IsActiveSelf(); }
    void SetActive(bool active) { GetNode().SetActive(active); }

    // These two also show the field.
    void SetActiveText(std::string value);
    void SetIcon(std::shared_ptr<const Texture> sprite);

private:
    Ref<Text> m_text;
    Ref<Image> m_icon;
};

}  // namespace torvane
