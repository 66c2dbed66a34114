#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Image;
class Text;
class Texture;

/// What stands where a price in money would: the game has no billing.
inline constexpr char kCashPriceTerm[] = "MainMenu_Shop_PriceNotAvailable";

/// One offer in a list of the shop.
class UIBaseEntry : public UIGroup {
public:
    static void Describe(Type<UIBaseEntry>& type);

    /// Puts a copy of the template in the icon's place.
    void SetIcon(Ref<Node> iconTemplate);
    void SetIconSprite(const std::shared_ptr<Texture>& picture);
    void SetIconActive(bool active);
    void SetTextNameTerm(const std::string& term);
    void SetTextNameString(const std::string& text);
    /// The entry and its icon together.
    virtual void SetUIVisible(bool visible);

protected:
    /// The text may be missing.
    static void ShowTerm(Ref<Text> text, const std::string& term, int fontSize);

private:
    Ref<Text> m_TextName;
    Ref<Image> m_IconSprite;
    Ref<Node> m_IconPlaceholder;
};

}  // namespace torvane
