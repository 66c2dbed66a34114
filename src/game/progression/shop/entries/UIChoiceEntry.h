#pragma once

#include "engine/base/Event.h"
#include "game/progression/shop/entries/UIBaseEntry.h"

namespace torvane {

class Graphic;

/// What the entries for helicopters and skins share: of those that the player owns, one is marked as chosen.
class UIChoiceEntry : public UIBaseEntry {
public:
    static void Describe(Type<UIChoiceEntry>& type);

    /// With the item's id, once it is the chosen one.
    Event<const std::string&> OnActionClick;

protected:
    void ShowChosenMarks(bool chosen);
    /// Whether the whole entry acts as a button.
    void SetPressable(bool pressable);

private:
    Ref<Graphic> m_ChooseFg;
    Color m_ChooseColor;
    Color m_UnChooseColor;
    Ref<Node> m_ChooseBg;
    Ref<Node> m_ChooseIcon;
};

}  // namespace torvane
