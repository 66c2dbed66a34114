#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class RectTransform;
class Text;

/// One line of a tally: what was done, and later the coins that it earned.
class LevelBonusLine final : public UIGroup {
public:
    static void Describe(Type<LevelBonusLine>& type);

    /// Leaves the line hidden, and moves it by the offset.
    void Initialise(std::string text, float offset_x = 0, float offset_y = 0);
    void DisplayBonus(int bonusAmount);
    /// In place of whatever was added before.
    void AddValueToEndOfLine(const std::string& textToAppend);

private:
    Ref<RectTransform> m_RectTransform;
    Ref<Text> m_Text_LevelBonusDescription;
    Ref<Text> m_Text_LevelBonusAmount;
    std::string m_Text;
};

}  // namespace torvane
