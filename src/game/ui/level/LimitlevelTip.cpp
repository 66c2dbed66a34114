/*
 * Puts the current level's configured time limit into a localized sentence and shows it; the value
 * is read at each showText call, which needs a live LevelManager.
 */
#include "game/ui/level/LimitlevelTip.h"

#include "engine/ui/text/Text.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/util/ScriptLocalization.h"

namespace torvane {

REGISTER_COMPONENT(LimitlevelTip);

void LimitlevelTip::Describe(Type<LimitlevelTip>& type) {
    type.Extends<UIGroup>();
    type.Required("m_text", &LimitlevelTip::m_text);
}

void LimitlevelTip::showText() {
    m_text->SetText(
        FormatText(ScriptLocalization::LimitTimeBanelText(), LevelManager::instance->m_LevelConfig->timeLimit));
}

}  // namespace torvane
