/*
 * Fills in an alert's texts, hides the parts with nothing to say, and works out which button the
 * back key stands for.
 */
#include "publisher/overlays/AlertOverlay.h"

#include "engine/ui/text/Text.h"

namespace torvane {
namespace {

void Write(Node& node, const std::string& words) {
    node.GetComponentInChildren<Text>()->SetText(words);
    node.SetActive(!Trim(words).empty());
}

}  // namespace

REGISTER_COMPONENT(AlertOverlay);

void AlertOverlay::Describe(Type<AlertOverlay>& type) {
    type.Extends<Overlay>();
    type.Required("m_Title", &AlertOverlay::m_Title);
    type.Required("m_Message", &AlertOverlay::m_Message);
    type.Required("m_Positive", &AlertOverlay::m_Positive);
    type.Required("m_Negative", &AlertOverlay::m_Negative);
    type.Required("m_Neutral", &AlertOverlay::m_Neutral);
}

void AlertOverlay::Show(const Words& words) {
    Write(m_Title->GetNode(), words.title);
    Write(m_Message->GetNode(), words.message);
    Write(*m_Positive, Trim(words.positive).empty() ? Localization::Translate("Publisher/OK") : words.positive);
    Write(*m_Negative, words.negative);
    Write(*m_Neutral, words.neutral);
    // Reads the state that Write has just set, so it has to come after it. With a negative of " "
    // that button is hidden and the back key answers 1; with "No" it answers 2.
    m_DismissChoice = m_Negative->IsActiveSelf() ? kNegative : kPositive;
}

}  // namespace torvane
