#include "game/devtools/DebugButton.h"

#include "engine/platform/Localization.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "game/devtools/DebugMenu.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {

REGISTER_COMPONENT(DebugButton);

void DebugButton::Describe(Type<DebugButton>& type) {
    type.Required("m_TextDebug", &DebugButton::m_TextDebug);
    type.Field("m_EDebugKey", &DebugButton::m_EDebugKey);
    type.Field("m_IntType", &DebugButton::m_IntType);
    type.State("m_oldTxt", &DebugButton::m_oldTxt);
}

void DebugButton::OnStart() {
    // The state is written after the caption in words, so the caption is translated here from then on.
    m_Term = m_TextDebug->Term();
    SetCaption(m_TextDebug->GetText());
    if (m_EDebugKey == DebugKey::None) return;

    Localization::OnLanguageChanged.Subscribe(this, [this] {
        if (!m_Term.empty()) SetCaption(Localization::Translate(m_Term));
        Refresh();
    });
    Refresh();
    // At the next frame, so that the switch that the same click flips has been flipped.
    if (const Ref<Button> button = GetComponent<Button>())
        button->OnClick.Subscribe(this, [this] { UIRoot::CallAtNextFrame(WhileAlive(this, [this] { Refresh(); })); });
}

void DebugButton::SetCaption(std::string caption) {
    m_oldTxt = std::move(caption);
    if (const size_t state = m_oldTxt.rfind(" ("); state != std::string::npos) m_oldTxt.resize(state);
}

void DebugButton::Refresh() {
    if (m_EDebugKey == DebugKey::None) return;
    const std::string state = m_IntType ? std::to_string(DebugMenu::GetDebugValue(m_EDebugKey))
                                        : (DebugMenu::GetDebugSwitch(m_EDebugKey) ? "on" : "off");
    m_TextDebug->SetText(m_oldTxt + " (" + state + ")");
}

}  // namespace torvane
