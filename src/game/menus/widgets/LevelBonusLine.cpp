/*
 * Drives one line of a tally in steps: Initialise sets the description and hides the line, and
 * DisplayBonus later reveals the amount with a sound. The description is kept in m_Text, so that a
 * suffix can be replaced.
 */
#include "game/menus/widgets/LevelBonusLine.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/core/util/ScriptLocalization.h"
#include "game/presentation/audio/SoundManager.h"

namespace torvane {

REGISTER_COMPONENT(LevelBonusLine);

void LevelBonusLine::Describe(Type<LevelBonusLine>& type) {
    type.Extends<UIGroup>();
    type.Required("m_RectTransform", &LevelBonusLine::m_RectTransform);
    type.Required("m_Text_LevelBonusDescription", &LevelBonusLine::m_Text_LevelBonusDescription);
    type.Required("m_Text_LevelBonusAmount", &LevelBonusLine::m_Text_LevelBonusAmount);
}

void LevelBonusLine::Initialise(std::string text, float offset_x, float offset_y) {
    m_Text = std::move(text);
    m_Text_LevelBonusDescription->SetText(m_Text);
    m_Text_LevelBonusAmount->SetEnabled(false);
    SetActiveState(false);
    // The offset is added to the present position, so a second call moves the line further.
    m_RectTransform->SetAnchoredPosition(m_RectTransform->AnchoredPosition() + Vec2(offset_x, offset_y));
}

// Enables only the amount. The line as a whole stays hidden until its active state is set
// elsewhere.
void LevelBonusLine::DisplayBonus(int bonusAmount) {
    m_Text_LevelBonusAmount->SetEnabled(true);
    m_Text_LevelBonusAmount->SetText(ScriptLocalization::Hud_PlusSymbolForGainingCredits() +
                                     std::to_string(bonusAmount));
    SoundManager::Instance().PlayOneShotSound("event:/FX/UI/EarnPoints", GetNode());
}

void LevelBonusLine::AddValueToEndOfLine(const std::string& textToAppend) {
    // Built from the stored text, not the one on show: "Jumps" with " x2" and then " x3" reads
    // "Jumps x3".
    m_Text_LevelBonusDescription->SetText(m_Text + textToAppend);
}

}  // namespace torvane
